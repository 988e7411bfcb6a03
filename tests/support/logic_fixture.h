#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "behaviour/headless_view.h"
#include "behaviour/main_logic.h"
#include "behaviour/session.h"
#include "support/temp_dir.h"
#include "support/test_catalogue.h"

namespace pdc::testing {

class LogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir.addShippedData();
        m_dir.write("ModelInfo.ini", TestCatalogue);
    }

    bool start() {
        m_logic = std::make_unique<MainLogic>(m_view, m_dialogs);
        return m_logic->startUp(m_dir.path());
    }

    // The program started again in the shipped language of the code ("en", "de", ...).
    bool restartIn(const std::string& code) {
        m_logic->shutDown();
        m_dir.write("Language.ini", readFile(shippedFile(code == "en" ? "Language.ini" : "Language." + code + ".ini")));
        m_view = HeadlessView{};
        return start();
    }

    // Clicks into a box, types over its whole text and presses Enter.
    void type(Box box, const std::string& text) { Gestures(*m_logic, m_view).clickAndType(box, text); }

    std::array<std::string, 4> boxes() const { return m_view.values; }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : m_dialogs.messages) out.push_back(m.text);
        return out;
    }

    TempDir m_dir;
    HeadlessView m_view;
    RecordingDialogs m_dialogs;
    // Declared last and so destroyed first, while the view and dialogs it was built on still
    // exist.
    std::unique_ptr<MainLogic> m_logic;
};

// The behaviour, started on the test catalogue.
class StartedLogicTest : public LogicTest {
protected:
    void SetUp() override {
        LogicTest::SetUp();
        ASSERT_TRUE(start());
    }
};

using Boxes = std::array<std::string, 4>;

}  // namespace pdc::testing
