// Installs into a temporary prefix and checks that desktop menus would list Drawlens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

int RunTool(const QString& program, const QStringList& args, QByteArray* output = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(120000)) return -1;
  if (output) *output = p.readAll();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(InstallTest, PutsTheProgramADesktopEntryAndTheIconsIntoThePrefix) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  QByteArray output;
  ASSERT_EQ(RunTool("cmake", {"--install", DRAWLENS_BUILD_DIR, "--prefix", prefix.path()}, &output),
            0)
      << output.constData();

  EXPECT_TRUE(QFileInfo(prefix.filePath("bin/drawlens")).isExecutable());
  // The printing plugin, loaded only to print, in the install's library folder.
  QStringList plugins;
  for (const QString& lib : QDir(prefix.path()).entryList({"lib*"}, QDir::Dirs))
    plugins
        << QDir(prefix.filePath(lib + "/drawlens")).entryList({"*drawlens_print*"}, QDir::Files);
  ASSERT_EQ(plugins.size(), 1) << plugins.join(", ").toStdString();
  EXPECT_TRUE(QLibrary::isLibrary(plugins[0])) << plugins[0].toStdString();
  const QString entry = prefix.filePath("share/applications/drawlens.desktop");
  ASSERT_TRUE(QFileInfo::exists(entry));
  ASSERT_FALSE(QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
      << "desktop-file-validate is missing (install desktop-file-utils)";
  EXPECT_EQ(RunTool("desktop-file-validate", {entry}, &output), 0) << output.constData();

  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString icon =
        prefix.filePath(QString("share/icons/hicolor/%1x%1/apps/drawlens.png").arg(size));
    const QImage image(icon);
    ASSERT_FALSE(image.isNull()) << icon.toStdString();
    EXPECT_EQ(image.size(), QSize(size, size)) << icon.toStdString();
  }
}

}  // namespace
