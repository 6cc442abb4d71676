/*
 * Keeps the bar's counts in one TopbarOutputData record that messages change in place. A letter
 * goes through SlotOfLetter, which picks a free slot, and its bit is then set in feverNumberState;
 * the fifth bit makes the fever ready, and EndFever empties the slots again. lastLetterTaken
 * describes the latest message alone, so the view has to read it before another one is processed.
 */
#include "level/topbar/topbar_model.h"

#include <charconv>

#include "engine/core/log.h"
#include "framework/utils/common_utils.h"
#include "level/topbar/topbar_input_data.h"
#include "level/topbar/topbar_message.h"
#include "level/topbar/topbar_output_data.h"

namespace bistro {

namespace {

bool SlotFilled(int state, int slot) { return CommonUtils::GetInBits(state, slot) != 0; }

}  // namespace

TopbarOutputData* TopbarModel::Data() const { return Output<TopbarOutputData>(); }

std::unique_ptr<MVCOutputData> TopbarModel::ProcessInputData(const MVCInputData* input) {
    auto data = std::make_unique<TopbarOutputData>();
    // The bar is shown once, on the level's first frame; a record made by an earlier message (or
    // a second show) keeps what it counted, so no gold or letter is lost.
    if (const TopbarOutputData* old = Data()) *data = *old;
    // A null input and one of another type both end with a total of 0 waves; the second is also
    // logged.
    const auto* topbarInput = dynamic_cast<const TopbarInputData*>(input);
    if (!topbarInput && input) engine::Log::Debug("{}: the top bar's input is not a TopbarInputData", name());
    data->totalWaveNumber = topbarInput ? topbarInput->totalWaveNumber : 0;
    return data;
}

// Z and P occur twice in the word, so their lower slot is filled first: from state 0 a Z takes
// slot 1 (state 2), the next Z takes slot 5 (state 34), and a third gets 0.
int TopbarModel::SlotOfLetter(const std::string& letter, int feverNumberState) {
    if (letter == "Z") {
        if (!SlotFilled(feverNumberState, 1)) return 1;
        if (!SlotFilled(feverNumberState, 5)) return 5;
        return 0;
    }
    if (letter == "A") return SlotFilled(feverNumberState, 2) ? 0 : 2;
    if (letter == "P") {
        if (!SlotFilled(feverNumberState, 3)) return 3;
        if (!SlotFilled(feverNumberState, 4)) return 4;
        return 0;
    }
    return 0;
}

void TopbarModel::ProcessMessage(const std::string& message, const std::string& parameter) {
    // A message that comes before the bar is shown makes the record itself, so its count has
    // somewhere to go.
    if (!Data()) outputData = std::make_unique<TopbarOutputData>();
    TopbarOutputData& data = *Data();
    lastLetterTaken = false;
    if (message == TopbarMessage::NewWave) {
        data.curWaveNumber += 1;
    } else if (message == TopbarMessage::GetZappzLetter) {
        // The parameter may carry a position after the letter: "Z_3.5_-2" gives "Z". Without an
        // underscore the whole text is the letter.
        const std::string letter = parameter.substr(0, parameter.find('_'));
        const int slot = SlotOfLetter(letter, data.feverNumberState);
        if (slot == 0) {
            engine::Log::Debug("{}: the letter \"{}\" fills no slot (state {})", name(), letter, data.feverNumberState);
            return;
        }
        lastLetterTaken = true;
        data.newFeverNumberIndex = slot;
        CommonUtils::SetInBits(data.feverNumberState, slot);
        if (data.feverNumberState == TopbarOutputData::All_Letters_State) data.isFeverReady = true;
    } else if (message == TopbarMessage::StartFever) {
        data.isStartFever = true;
    } else if (message == TopbarMessage::EndFever) {
        data.feverNumberState = 0;
        data.newFeverNumberIndex = 0;
        data.isStartFever = false;
        data.isFeverReady = false;
    } else if (message == TopbarMessage::GetGold) {
        int amount = 0;
        const char* first = parameter.data();
        const char* last = first + parameter.size();
        // The whole text has to be a number that fits an int: "12" adds 12, while "", "12a" and an
        // overflowing value are refused. A minus sign is accepted and lowers the gold.
        auto [end, error] = std::from_chars(first, last, amount);
        if (error != std::errc() || end != last) {
            engine::Log::Error("{}: \"GetGold\" with \"{}\", which is not a whole number; nothing added", name(),
                               parameter);
            return;
        }
        data.goldNum += amount;
    }
}

}  // namespace bistro
