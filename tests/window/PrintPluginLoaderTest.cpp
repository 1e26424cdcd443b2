#include "window/print/PrintPluginLoader.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "tests/support/GuiTestSupport.h"

namespace {

TEST(PrintPluginLoader, LooksBesideTheProgramThenInTheLibraryFolderOfTheInstall) {
  const QStringList files = PrintPluginLoader::Candidates("/opt/drawlens/bin");
  ASSERT_EQ(files.size(), 2);
  const QFileInfo built(files[0]);
  const QFileInfo installed(files[1]);
  EXPECT_EQ(built.path(), "/opt/drawlens/bin");
  EXPECT_EQ(installed.fileName(), built.fileName());
  EXPECT_TRUE(installed.path().startsWith("/opt/drawlens/lib")) << installed.path().toStdString();
  EXPECT_TRUE(installed.path().endsWith("/drawlens")) << installed.path().toStdString();
}

TEST(PrintPluginLoader, LoadsThePluginTheBuildPutsBesideTheProgram) {
  GuiApplication();
  EXPECT_NE(PrintPluginLoader::Function(), nullptr);
}

}  // namespace
