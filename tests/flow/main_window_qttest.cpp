#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <gtest/gtest.h>

#include "flow/UnitMain.h"
#include "flow/tarnwick_app_qt.h"
#include "model/terms.h"
#include "platform/ui.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::TempDir;

namespace {
struct RecordingUi : Ui {
    std::vector<std::string> texts;
    BoxResult MessageBox(const std::string& t, const std::string&, BoxKind, BoxButtons) override {
        texts.push_back(t);
        return BoxResult::Ok;
    }
};

int TopLevelMainWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TFormMain*>(w)) ++n;
    return n;
}

// A program folder with the shipped English language file and English settings.
void EnglishFolder(const TempDir& dir) {
    std::filesystem::copy_file(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", dir.path() + "terms_en.TXT");
    dir.Write("TW.INI", "[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\n");
}
}  // namespace

TEST(MainWindow, NoLanguageFileNoWindow) {
    TempDir dir;
    RecordingUi ui;
    TarnwickRun run = RunTarnwick(dir.path(), &ui, false);
    SetUi(nullptr);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Form, nullptr);
    EXPECT_EQ(TopLevelMainWindows(), 0);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Could not open the file.\nterms_jp");
}

TEST(MainWindow, TitleMenusCaptionsAndShortcuts) {
    TempDir dir;
    EnglishFolder(dir);
    RecordingUi ui;
    TarnwickRun run = RunTarnwick(dir.path(), &ui, false);
    SetUi(nullptr);
    ASSERT_NE(run.Form, nullptr);
    TFormMain& f = *run.Form;
    EXPECT_TRUE(ui.texts.empty());
    EXPECT_EQ(f.windowTitle(), "Lumen Tarnwick");

    QStringList top;
    for (QAction* a : f.MainMenu1->actions()) top << a->text();
    EXPECT_EQ(top, QStringList({"&NewSession", "&Actions", "&Score", "&Options", "&Help"}));

    struct Item {
        QAction* action;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {
        {f.HintCmd, "&Hint", "Ctrl+H"},         {f.UndoCmd, "&Undo", "Ctrl+U"},
        {f.ClaimCmd, "C&laim", "F2"},           {f.ConcedeCmd, "C&oncede", "F3"},
        {f.RebidCmd, "Re&do", "Ctrl+D"},        {f.ReplayCmd, "Re&play", "Ctrl+P"},
        {f.NextBoardCmd, "&Next Deal", "Ctrl+N"}, {f.ScoreSheetCmd, "&Score Sheet", "F6"},
        {f.ViewClosedRoomPlayCmd, "&View Closed Room Play", "Ctrl+C"},
        {f.ShowAllHandsCmd, "Show &All Hands", "Ctrl+V"},
        {f.AutomaticDeal1, "&Automatic Deal", ""}, {f.ShowHCPCmd, "Show &High Card Points", ""},
        {f.ExitCmd, "E&xit", ""},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.action->text(), i.caption);
        EXPECT_EQ(i.action->shortcut().toString(), i.shortcut) << i.caption;
    }
    EXPECT_FALSE(f.HintCmd->isEnabled());
    EXPECT_TRUE(f.ExitCmd->isEnabled());
    EXPECT_EQ(f.SessionStartLabel->text().toStdString(), Term(100) + "\n" + Term(101) + "\n" + Term(102));

    // Look at it: build/tests/main_window.png
    f.grab().save(QString::fromStdString(std::string(TW_RUN_DIR) + "/tests/main_window.png"));
    f.close();
}
