#pragma once

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "tests/support/ScratchHome.h"

// `drawlens render` run in a home of the test's own as a script runs it, each
// step a --do, and the state it wrote of the dialog it left open.
class DialogRenderTest : public ::testing::Test {
 protected:
  struct Rendered {
    int status = -1;
    QString errors;
    QJsonObject state;
  };

  // The picture goes to `png` when one is named.
  Rendered Render(const QStringList& steps, const QString& png = {});

  // The dialog's widget of that name, as the state shows it.
  static QJsonObject Widget(const QJsonObject& state, const QString& name);

  ScratchHome home_;
  QStringList options_;  // before the steps, e.g. --history
};
