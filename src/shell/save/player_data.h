// The common base of the nine player-data kinds: each keeps its part of the player's progress as
// JSON texts in the preference store (through CommonUtils' storage functions, so under the
// per-account keys) and writes them as soon as they change. Also the rule for a stored text that
// cannot be read: it is kept under a backup key, the kind starts afresh and the damage is reported.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/utils/json.h"

namespace bistro {

// A kind whose stored text could not be read at a load, and where that text now is.
struct PlayerDataDamage {
    std::string key;                      // the kind's main key (plain form)
    std::string reason;                   // what the reader said
    std::vector<std::string> backupKeys;  // where each stored text of the kind was copied (plain form)
};

// Raised by a kind's reader for a stored text that is not JSON or not of the kind's form.
class PlayerDataTextError : public JsonFieldError {
public:
    using JsonFieldError::JsonFieldError;
};

class PlayerData {
public:
    // The main key of a kind that keeps no whole-kind text (the badges).
    static constexpr const char* No_Init_New_Data = "-1";
    // Backups of a damaged text: its key + Damaged_Key_Infix + the clock value in seconds.
    static constexpr const char* Damaged_Key_Infix = "_Damaged_";
    // Text id of the message that tells the player a part of the progress had to start afresh.
    static constexpr const char* Damaged_Message_Text_Id = "Player_Data_Damaged";

    PlayerData() = default;
    virtual ~PlayerData() = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // The kind's main storage key (plain form); No_Init_New_Data for a kind without one.
    virtual std::string GetPlayerDataKey() const = 0;
    // Puts the kind's first-run contents into memory (some kinds also write them at once).
    virtual void FirstInitData() = 0;
    // Writes the whole kind under its key or keys; never flushes.
    virtual void ToWrite() = 0;
    // Fills the kind from its stored texts. A text that cannot be read raises (a JsonFieldError
    // from the strict readers, PlayerDataTextError, or the JSON parser's own error), and must do so
    // before any field has changed: parse everything first, then assign.
    virtual void ToRead() = 0;
    // Every key the kind stores a text under, main key first; by default the main key alone
    // (none for No_Init_New_Data). Kinds with further keys add them, so a damaged load keeps all.
    virtual std::vector<std::string> GetStoredKeys() const;

    // After an update, a kind that this version added has no stored text: runs FirstInitData and
    // answers true. A kind with stored data, or with the key "-1", is left alone (false).
    bool CheckInitNewData();

    // ToRead, with the damaged-text rule: when reading fails, every stored text of the kind is
    // copied to "<key>_Damaged_<seconds>", the kind runs FirstInitData and writes itself, and the
    // damage is recorded for the application core to show (TakeDamageReports). Answers false then.
    // Call it on a freshly made kind.
    bool ReadOrRecover();

    // The damage found since the last take, oldest first; the core shows Damaged_Message_Text_Id
    // when the list it takes is not empty.
    static const std::vector<PlayerDataDamage>& GetDamageReports();
    static std::vector<PlayerDataDamage> TakeDamageReports();
    static bool HasDamageReports() { return !GetDamageReports().empty(); }

    // The stored JSON under a key (through the storage functions): none when the key is absent;
    // PlayerDataTextError naming the key when the text is not JSON (an empty text counts as not JSON).
    static std::optional<Json> ReadStoredJson(const std::string& key);
    // A stored number outside what the game ever writes is damage like a text that cannot be read:
    // the number, or PlayerDataTextError naming the key and field.
    static int InRange(int value, int lowest, int highest, const std::string& key, const std::string& field);
    // Records damage found outside the kinds' readers (the energy count), for the core to show.
    static void ReportDamage(PlayerDataDamage damage);
    // Writes a kind's record (a JSON object of fields) or list of entries under its key. While a
    // save of a newer version is played (KeepUnknownFields), the fields of the text read at the load
    // that this version does not write are kept, as they stood: the record's own, and those of each
    // entry of its lists and dictionaries of entries (an object whose members are all objects), at
    // any depth. A list entry is found again by its id members ("id", or names ending in "Id"), or,
    // without any, by all its plain members; an entry or key this version no longer writes stays out.
    static void SaveStoredRecord(const std::string& key, Json record);
    // Set by the application core for a save whose version is newer than this game's; clears the
    // texts kept from the last load when switched.
    static void KeepUnknownFields(bool keep);
    static bool IsKeepingUnknownFields();
    // The JSON text a kind stores (compact, members in their order).
    static std::string ToStoredText(const Json& json) { return json.dump(); }
};

}  // namespace bistro
