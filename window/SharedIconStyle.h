#pragma once

#include <map>
#include <utility>

#include <QIcon>
#include <QProxyStyle>

// The application's style as it was, except that each standard icon is made
// once and then shared: Qt's styles decode an icon's files again on every
// request, and every window's menu bar asks for one.
class SharedIconStyle : public QProxyStyle {
 public:
  // Gives the running QApplication this style over the one it has, once.
  static void Install();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;

 private:
  explicit SharedIconStyle(QStyle* base) : QProxyStyle(base) {}

  // By icon and layout direction, for requests without a style option.
  mutable std::map<std::pair<int, int>, QIcon> icons_;
};
