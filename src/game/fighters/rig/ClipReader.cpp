/*
 * Reads fighter clips from data tables and hands them out by slot. The sections of all the files
 * are first gathered into shared name lists, so that a name can be used before or outside the file
 * that defines it. Each clip is then built by following its `like` chain for missing fields,
 * laying out poses as keys, and expanding shorthands into events. Data that breaks a rule is
 * reported through Fail on the entry concerned.
 */
#include "game/fighters/rig/ClipReader.h"

#include "engine/data/Assets.h"
#include "game/fighters/TriggerForAnim.h"

namespace game {
namespace {

constexpr int kLongestLikeChain = 16;

/// The entries of one section, such as [poses], from all the files.
class Names {
public:
    void Gather(const Data& file, std::string_view section) {
        const Data* table = file.Find(section);
        if (!table) return;
        for (const Data& entry : table->Items()) {
            // Names are shared by all the files, so a second entry of the same name is an error
            // even in another file.
            if (!entries.emplace(entry.Key(), &entry).second) entry.Fail("has the name of another");
        }
    }

    const Data& Named(const Data& name) const {
        const auto found = entries.find(name.Text());
        if (found == entries.end()) name.Fail("is not a known name");
        return *found->second;
    }

    /// A field of a table, or else of the table that it is `like`.
    const Data* Inherited(const Data& table, std::string_view field) const {
        const Data* source = &table;
        // The nearest table that has the field wins. The limit ends a circle such as a like b like
        // a, which would otherwise be followed forever when neither has the field.
        for (int depth = 0; depth < kLongestLikeChain; ++depth) {
            if (const Data* value = source->Find(field)) return value;
            const Data* like = source->Find("like");
            if (!like) return nullptr;
            source = &Named(*like);
        }
        table.Fail("is like itself");
    }

    std::map<std::string, const Data*> entries;
};

Pose::Arm ReadArm(const Data& arm) {
    return {arm.At(0).Float(), arm.At(1).Float(), arm.Items().size() > 2 ? arm.At(2).Float() : 1};
}

FighterClip::Swoosh ReadSwoosh(const Data& swoosh) {
    const auto point = swoosh.At(0).OneOf<RigPoint>(
        {{"hand", kNearHand}, {"farHand", kFarHand}, {"foot", kNearFoot}, {"farFoot", kFarFoot}});
    return {point, swoosh.At(1).Float(), swoosh.At(2).Float()};
}

/// The time that opens a key or an event. Times must not run backward.
float ReadTime(const Data& row, float previous) {
    const float time = row.At(0).Float();
    // Two rows may share a time. The first is compared with 0, so a negative time fails as well.
    if (time < previous || time > 1) row.At(0).Fail("must lie between the time before it and 1");
    return time;
}

struct Reader {
    Names poses;
    Names clips;
    Names shorthands;

    /// Changes the fields of `pose` that the table gives.
    void Apply(const Data& table, Pose& pose) const {
        table.AllowOnly({"like", "hip", "lean", "nod", "hand", "farHand", "foot", "farFoot", "weapon", "spin"});
        if (const Data* hip = poses.Inherited(table, "hip")) pose.hip = hip->Point();
        if (const Data* lean = poses.Inherited(table, "lean")) pose.lean = lean->Float();
        if (const Data* nod = poses.Inherited(table, "nod")) pose.nod = nod->Float();
        if (const Data* arm = poses.Inherited(table, "hand")) pose.arms[kNear] = ReadArm(*arm);
        if (const Data* arm = poses.Inherited(table, "farHand")) pose.arms[kFar] = ReadArm(*arm);
        if (const Data* sole = poses.Inherited(table, "foot")) pose.soles[kNear] = sole->Point();
        if (const Data* sole = poses.Inherited(table, "farFoot")) pose.soles[kFar] = sole->Point();
        if (const Data* weapon = poses.Inherited(table, "weapon")) pose.weaponAngle = weapon->Float();
        if (const Data* spin = poses.Inherited(table, "spin")) pose.spin = spin->Float();
    }

    std::vector<FighterClip::Key> ReadKeys(const Data& rows, const Data* forEveryKey) const {
        std::vector<FighterClip::Key> keys;
        for (const Data& row : rows.Items()) {
            // Each key starts from a default pose, not from the key before it, so a field that its
            // table and the `like` chain leave out falls back to the default.
            FighterClip::Key key{.time = ReadTime(row, keys.empty() ? 0 : keys.back().time)};
            Apply(row.At(1).IsText() ? poses.Named(row.At(1)) : row.At(1), key.pose);
            // Applied last, so `with` overrides the key's own pose: a weapon angle given there
            // holds through the entire clip.
            if (forEveryKey) Apply(*forEveryKey, key.pose);
            if (row.Items().size() > 2) key.ease = ReadEase(row.At(2));
            keys.push_back(key);
        }
        if (keys.empty()) rows.Fail("needs a key");
        return keys;
    }

    std::vector<AnimationEvent> ReadEvents(const Data& rows) const {
        std::vector<AnimationEvent> events;
        for (const Data& row : rows.Items()) {
            const float time = ReadTime(row, events.empty() ? 0 : events.back().time);
            // Shorthands are looked up first, so one named like an event hides it. Its calls all
            // get the row's time and keep their order. They go straight to Resolve, so a shorthand
            // cannot contain another.
            if (!shorthands.entries.contains(row.At(1).Text())) {
                events.push_back({time, TriggerForAnim::Resolve(row, 1)});
                continue;
            }
            for (const Data& call : shorthands.Named(row.At(1)).Items()) {
                // A row of a shorthand has no time, so the event's name is at 0 here and at 1
                // above.
                events.push_back({time, TriggerForAnim::Resolve(call, 0)});
            }
        }
        return events;
    }

    FighterClip ReadClip(const Data& table) const {
        table.AllowOnly({"like", "slots", "length", "loopFrom", "fadeIn", "swoosh", "with", "keys", "events"});
        // A field is inherited whole: a clip with its own `keys` replaces the other's list and
        // adds nothing to it. Giving just `with` is the way to vary inherited keys.
        const auto field = [&](std::string_view name) { return clips.Inherited(table, name); };
        if (!field("length") || !field("keys")) table.Fail("needs a length and keys");

        FighterClip clip;
        clip.name = table.Key();
        clip.length = field("length")->Float();
        if (clip.length <= 0) field("length")->Fail("must be above 0");
        clip.keys = ReadKeys(*field("keys"), field("with"));
        if (const Data* loopFrom = field("loopFrom")) {
            clip.loopFrom = loopFrom->Float();
            // A loop from 1 would have no length, so 1 itself is refused.
            if (clip.loopFrom < 0 || clip.loopFrom >= 1) loopFrom->Fail("must be from 0 to below 1");
        }
        if (const Data* fadeIn = field("fadeIn")) clip.fadeIn = fadeIn->Float();
        if (const Data* swoosh = field("swoosh")) clip.swoosh = ReadSwoosh(*swoosh);
        if (const Data* events = field("events")) clip.events = ReadEvents(*events);
        return clip;
    }
};

}  // namespace

std::map<std::string, FighterClip, std::less<>> ReadFighterClips(std::string_view folder) {
    // The name lists keep pointers into these tables. All the files are therefore loaded before
    // any is gathered, and the list must neither grow nor go away until the clips are built.
    std::vector<Data> files;
    for (const std::string& name : Assets::FilesIn(folder)) files.push_back(Assets::ReadTable(name));

    Reader reader;
    for (const Data& file : files) {
        file.AllowOnly({"poses", "clips", "shorthands"});
        reader.poses.Gather(file, "poses");
        reader.clips.Gather(file, "clips");
        reader.shorthands.Gather(file, "shorthands");
    }

    std::map<std::string, FighterClip, std::less<>> bySlot;
    for (const auto& [name, table] : reader.clips.entries) {
        const FighterClip clip = reader.ReadClip(*table);
        // Slots are read from the clip's own table and are not inherited; otherwise a clip like
        // another would claim the same slots and fail here.
        for (const Data& slot : (*table)["slots"].Items()) {
            if (!bySlot.emplace(slot.Text(), clip).second) slot.Fail("is claimed by another clip too");
        }
    }
    return bySlot;
}

}  // namespace game
