// How `drawlens render` fails: a script it cannot carry out is refused with
// the reason and writes nothing; a step whose action fails ends with status 1
// after the picture and the state, and the state names the step.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

#include "app/StoreLock.h"
#include "cli/RenderScript.h"
#include "store/EmbeddedHistory.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScratchHome.h"

namespace fs = std::filesystem;

namespace {

// A status of -1 stands for a run that did not start or did not end normally, so it cannot be
// confused with the 0, 1 and 2 that the tests expect.
struct Result {
  int status = -1;
  std::string errors;
};

class RenderFailuresTest : public ::testing::Test {
 protected:
  Result Render(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(home_.Environment());
    p.start(DRAWLENS_BINARY, QStringList{"render"} + args);
    // There is no time limit, so false means that the program could not be started. After a crash
    // QProcess's exit code means nothing, and -1 replaces it below.
    if (!p.waitForFinished(-1)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            p.readAllStandardError().toStdString()};
  }
  QString Out(const QString& name) const { return home_.FilePath(name); }
  // An unreadable file gives an empty object, whose numbers read as 0, so a caller that expects
  // ViewState 13 or 7 fails there.
  QJsonObject ReadState(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  ScratchHome home_;
};

// The inner braces of a table entry fill the NamedCase base, and the rest fill args and reason in
// this order.
struct ScriptError : NamedCase {
  QStringList args;
  std::string reason;  // in the message, with the step it names
};

class ScriptErrorTest : public RenderFailuresTest,
                        public ::testing::WithParamInterface<ScriptError> {};

TEST_P(ScriptErrorTest, IsRefusedWithItsReasonAndNothingWritten) {
  // Both outputs are asked for in the same run, so their absence afterwards shows that the refusal
  // came before any writing, not that nothing was wanted.
  const QString png = Out("never.png"), json = Out("never.json");
  const Result r = Render(GetParam().args + QStringList{"--out", png, "--state", json});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.errors.find(GetParam().reason), std::string::npos) << r.errors;
  EXPECT_FALSE(QFile::exists(png));
  EXPECT_FALSE(QFile::exists(json));
}

// "button 5@" and "menu abc" cannot be read as steps at all, while "button 1013" is well formed
// and is refused because the main window lacks that button. Two entries, the clock and the extra
// argument, fail outside any step. The reason is matched as a substring, so it may end early, as
// in "(0 the main window".
const ScriptError ScriptErrors[] = {
    {{"NoWindowAfterTheAt"},
     {"--do", "button 5@"},
     "step \"button 5@\": the window number after \"@\" is missing"},
    {{"ButtonThatIsNoNumber"},
     {"--do", "button x"},
     "step \"button x\": \"x\" is not a button number"},
    {{"NegativeWindow"},
     {"--do", "button 1@-1"},
     "step \"button 1@-1\": \"-1\" is not a window number (0 the main window"},
    {{"ClickWithOneNumber"},
     {"--do", "click 1"},
     "step \"click 1\": click takes two numbers X and Y"},
    {{"MenuItemThatIsNoNumber"},
     {"--do", "menu abc"},
     "step \"menu abc\": \"abc\" is not a menu item number"},
    {{"EmptyStep"}, {"--do", ""}, "step \"\": the step is empty; expected \"button N\""},
    {{"UnknownStep"}, {"--do", "jump 3"}, "step \"jump 3\": there is no step \"jump\""},
    {{"BadClock"}, {"--clock", "25:00:00.00"}, "--clock wants HH:MM:SS.CC, not \"25:00:00.00\""},
    {{"ExtraArgument"}, {"extra"}, "unexpected argument \"extra\""},
    {{"ButtonTheWindowHasNot"},
     {"--do", "button 1013"},
     "step \"button 1013\": the window \"Drawlens (sample history)\" has no button 1013"},
};

// What CaseName returns becomes the end of the test's name; googletest wants it unique in the
// suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptErrorTest, ::testing::ValuesIn(ScriptErrors), CaseName);

// "Enter New or Change Old Data" on the most recent draw, 27 changed to 12, and "Save".
const QStringList SaveSteps{"--do", "button 1006",   "--do", "button 1020", "--do", "click 213 350",
                            "--do", "click 131 311", "--do", "button 1000"};

// The table turns on what a failure needs. A case that locks or protects the store must also name
// it, or the run would fail for lack of a store instead.
struct FailedSave : NamedCase {
  bool namesTheStore;  // render --history the store
  bool readOnly;       // the store's file may only be read
  bool heldByAnother;  // another Drawlens holds the store's lock
  std::string reason;
};

class FailedSaveTest : public RenderFailuresTest,
                       public ::testing::WithParamInterface<FailedSave> {};

TEST_P(FailedSaveTest, EndsWithStatusOneAfterThePictureAndTheStateNamingTheStep) {
  const fs::path store = home_ / "history.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(store.string(), EmbeddedHistory()).store);
  home_.Enter();
  if (GetParam().readOnly) fs::permissions(store, fs::perms::owner_read);
  // Made in every case but acquired only when asked. It lives to the end of the test, so the lock
  // is still held while the program tries to save.
  StoreLock held(store.string());
  if (GetParam().heldByAnother) {
    ASSERT_EQ(held.Acquire(), StoreLock::Result::Acquired);
  }
  // Taken after the set-up and compared byte for byte at the end: a failed save must leave the
  // file as it was.
  const std::string before = FileBytes(store);
  QStringList args = SaveSteps;
  // Without --history the store made above goes unused, and saving has nowhere to go.
  if (GetParam().namesTheStore) args << "--history" << QString::fromStdString(store.string());
  const QString png = Out("shown.png"), json = Out("state.json");
  const Result r = Render(args << "--out" << png << "--state" << json);

  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("drawlens render: step \"button 1000\": "), std::string::npos)
      << r.errors;
  EXPECT_NE(r.errors.find(GetParam().reason), std::string::npos) << r.errors;
  EXPECT_TRUE(QFile::exists(png));
  const QJsonObject state = ReadState(json);
  // A successful save ends in ViewState 7, as the test further down shows; 13 is where the failed
  // one stays.
  EXPECT_EQ(state["ViewState"].toInt(), 13) << "the entry stays on screen";
  const QJsonObject failed = state["failedStep"].toObject();
  // Steps count from 1: two buttons and two clicks are 1 to 4, and the saving button is 5.
  EXPECT_EQ(failed["number"].toInt(), 5);
  EXPECT_EQ(failed["step"].toString(), "button 1000");
  EXPECT_TRUE(failed["reason"].toString().toStdString().find(GetParam().reason) !=
              std::string::npos)
      << failed["reason"].toString().toStdString();
  EXPECT_EQ(FileBytes(store), before);
}

// The last reason stops before the process number, which differs from run to run. The lock's
// holder is this test program itself, hence its name in the message.
const FailedSave FailedSaves[] = {
    {{"NoStoreToSaveTo"},
     false,
     false,
     false,
     "Saving is not possible: this run has no draw store"},
    {{"ReadOnlyStore"}, true, true, false, "it is read-only; make it writable (chmod u+w "},
    {{"StoreInUse"}, true, false, true, "it is in use by cli_RenderFailuresTest, process "},
};

INSTANTIATE_TEST_SUITE_P(Saves, FailedSaveTest, ::testing::ValuesIn(FailedSaves), CaseName);

TEST_F(RenderFailuresTest, ASaveIntoTheStoreItNamesIsWrittenAndNothingFails) {
  const fs::path store = home_ / "history.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(store.string(), EmbeddedHistory()).store);
  const QString json = Out("state.json");
  const Result r =
      Render(QStringList(SaveSteps)
             << "--history" << QString::fromStdString(store.string()) << "--state" << json);
  ASSERT_EQ(r.status, 0) << r.errors;
  const QJsonObject state = ReadState(json);
  EXPECT_EQ(state["ViewState"].toInt(), 7);
  EXPECT_FALSE(state.contains("failedStep"));
  const auto opened = SqliteDrawStore::Open(store.string(), SqliteDrawStore::Access::ReadOnly);
  // Index 363 is the last of the 364 sample draws. 27 became 12, between 10 and 30, so the draw is
  // still in ascending order.
  EXPECT_EQ(opened.history->DrawArchive[363], (Draw{{1, 7, 10, 12, 30}}));
}

TEST_F(RenderFailuresTest, AStateThatCannotBeWrittenLeavesNoPictureEither) {
  const QString png = Out("shown.png");
  // The folder "missing" is not created, so the state's draft cannot be written there.
  const Result r = Render({"--out", png, "--state", Out("missing/state.json")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(
      r.errors.find("cannot write " + Out("missing/state.json").toStdString() + ": the draft "),
      std::string::npos)
      << r.errors;
  EXPECT_FALSE(QFile::exists(png));
  EXPECT_FALSE(QFile::exists(png + ".new"));
}

TEST_F(RenderFailuresTest, OutAndStateOnOneFileAreRefusedBeforeAnythingIsWritten) {
  const QString png = Out("shown.png"), link = Out("link.json");
  // The link points at a file that does not exist yet, so the two names must be recognised as one
  // without a file to open. The loop tries the plain equal name first, then the link.
  ASSERT_TRUE(QFile::link(png, link));
  for (const QString& state : {png, link}) {
    const Result r = Render({"--out", png, "--state", state});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.errors.find("--out and --state name the same file"), std::string::npos) << r.errors;
    EXPECT_FALSE(QFile::exists(png));
  }
}

// Greyed items are out of a script's reach but for a view moved aside; the
// script's own run shows that it does nothing and says so.
TEST(RenderScriptRun, AGreyedMenuItemDoesNothingAndSaysSo) {
  GuiTestEnvironment env;
  env.Main().EnableMenuItem(12, false);
  RenderScript script;
  std::string error;
  // Add is given the step but not the application, so a greyed item is accepted here; greying
  // counts when Run carries the step out.
  ASSERT_TRUE(script.Add("menu 12", error)) << error;
  const RenderScript::Outcome outcome = script.Run(env.app);
  // A greyed item leaves a note and lets the script go on.
  EXPECT_FALSE(outcome.stop);
  EXPECT_FALSE(env.app.Dialog()) << "the About dialog opened";
  ASSERT_EQ(outcome.notes.size(), 1u);
  EXPECT_EQ(outcome.notes[0],
            "step \"menu 12\": the item \"About Drawlens\" is greyed, so it did nothing");
}

}  // namespace
