// The fixture of the hand-file tests: English terms, a recording message box, a temporary folder
// and seeded sessions.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "deal/dealer.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/ui.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace dealtest {

class HandFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        ASSERT_EQ(tw::LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", "_en", message), tw::TermsOk);
        tw::SetUi(&ui);
        tw::Opt.T10 = 1;
    }
    void TearDown() override { tw::SetUi(nullptr); }

    // A session of n seeded deals numbered 1..n.
    void DealSession(int n, std::int32_t seed) {
        tw::CurrentRestrictions = tw::DefaultRestrictions();
        tw::SeedParts p = tw::SeedFromNumber(seed);
        tw::GenerateDeals(n, p.High, p.Low, 1);
        for (int i = 0; i < tw::MaxDeals; ++i) tw::Game.Records.BoardNo[i] = i < n ? i + 1 : 0;
    }

    twtest::RecordingUi ui;
    twtest::TempDir dir;
};

}  // namespace dealtest
