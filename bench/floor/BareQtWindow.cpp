// The floor that the start of Drawlens is measured against: a bare Qt Widgets
// program doing the same work as `drawlens render --out`, and nothing else. It
// opens a window of the program's size with the main window's menu bar,
// picture and eleven buttons, draws its client area into an image and writes
// that as a PNG.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <string_view>

namespace {
struct ButtonLayout {
  const char* text;
  int x, y, width, height;
};
constexpr ButtonLayout Buttons[] = {
    {"Frequency Analyses", 10, 260, 229, 35},
    {"Regression Analyses", 30, 295, 229, 35},
    {"Conjunction Analyses", 50, 330, 229, 35},
    {"'OVERDUE' Chart", 70, 365, 229, 35},
    {"Frequency Chart", 90, 400, 229, 35},
    {"Patterns", 399, 260, 229, 35},
    {"Skipping Habit Table", 379, 295, 229, 35},
    {"Archives and Trend Analyses", 359, 330, 229, 35},
    {"Enter New or Change Old Data", 339, 365, 229, 35},
    {"Random Generator", 319, 400, 229, 35},
    {"Exit Program", 259, 260, 120, 70},
};

// The client area that ends the program once it has painted on screen.
class FirstPaintClient : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  }
};
}  // namespace

// drawlens_floor PICTURE.png OUT.png: the client area drawn into OUT.png.
// drawlens_floor --first-paint PICTURE.png: the window shown until its first paint.
int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const bool firstPaint = std::string_view(argv[1]) == "--first-paint";
  QApplication app(argc, argv);
  QWidget window;
  if (!firstPaint) window.setAttribute(Qt::WA_DontShowOnScreen);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  window.setPalette(palette);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(&window);
  bar->addMenu("About")->addAction("About Drawlens");
  bar->addMenu("Help")->addAction("Frequency Analyses Help");
  layout->setMenuBar(bar);
  QWidget* client = firstPaint ? new FirstPaintClient(&window) : new QWidget(&window);
  client->setFixedSize(640, 440);
  client->setAutoFillBackground(true);
  layout->addWidget(client);
  auto* picture = new QLabel(client);
  picture->setPixmap(QPixmap(QString::fromLocal8Bit(argv[firstPaint ? 2 : 1])));
  picture->move(246, 55);
  for (const ButtonLayout& b : Buttons)
    (new QPushButton(b.text, client))->setGeometry(b.x, b.y, b.width, b.height);
  window.show();
  if (firstPaint) return QApplication::exec();
  QImage image(client->size(), QImage::Format_RGB32);
  client->render(&image);
  return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
