#include "tests/support/DialogRenderTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

DialogRenderTest::Rendered DialogRenderTest::Render(const QStringList& steps, const QString& png) {
  const QString statePath = home_.FilePath("state.json");
  QStringList args = QStringList{"render"} + options_ + QStringList{"--state", statePath};
  for (const QString& step : steps) args << "--do" << step;
  if (!png.isEmpty()) args << "--out" << png;
  QFile::remove(statePath);
  QProcess p;
  p.setProcessEnvironment(home_.Environment());
  p.start(DRAWLENS_BINARY, args);
  EXPECT_TRUE(p.waitForFinished(60000));
  Rendered run{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()), {}};
  QFile file(statePath);
  if (file.open(QIODevice::ReadOnly)) run.state = QJsonDocument::fromJson(file.readAll()).object();
  return run;
}

QJsonObject DialogRenderTest::Widget(const QJsonObject& state, const QString& name) {
  for (const auto& widget : state["dialog"].toObject()["widgets"].toArray())
    if (widget.toObject()["name"].toString() == name) return widget.toObject();
  ADD_FAILURE() << "no widget " << name.toStdString();
  return {};
}
