// SPDX-License-Identifier: GPL-3.0-or-later
// A reader made for a big shared folder: each file is read whole with one call, lines are
// found with memchr, unquoted fields are not copied, and every text is stored once (a class
// answers the same questions thousands of times), so 2,000,000 answers fit in some 70 MB.
#include "results/results_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <thread>

#include "results/csv_line.h"
#include "results/record_time.h"
#include "results/results_columns.h"

namespace {

// Every distinct text once, found again by an open-addressing table of (hash, number) slots.
struct TextTable {
    // The table does not own its strings: slot entries are indexes into this vector, which must
    // outlive the table.
    std::vector<std::string>* texts = nullptr;
    std::vector<std::uint64_t> hashes;
    std::vector<std::uint32_t> slots;  // text number + 1; 0 = free
    // The slot count is a power of two (4096 at the start, then doubled), so masking the hash
    // gives the home slot.
    std::size_t mask = 0;
};

// Linear probing from the home slot. This needs a free slot to exist, which TextNumber ensures by
// keeping the table at most half full.
void PlaceText(TextTable& table, std::uint64_t hash, std::uint32_t number) {
    std::size_t at = hash & table.mask;
    while (table.slots[at] != 0) at = (at + 1) & table.mask;
    table.slots[at] = number + 1;
    table.hashes[at] = hash;
}

// Every slot is rebuilt from the texts themselves, hashing each one again, so the new size may be
// any power of two.
void GrowTexts(TextTable& table, std::size_t size) {
    table.slots.assign(size, 0);
    table.hashes.assign(size, 0);
    table.mask = size - 1;
    const std::vector<std::string>& texts = *table.texts;
    for (std::uint32_t n = 0; n < texts.size(); ++n) PlaceText(table, std::hash<std::string_view>{}(texts[n]), n);
}

// Starts the table of `texts` (emptied) with text 0, "".
void StartTexts(TextTable& table, std::vector<std::string>& texts) {
    table.texts = &texts;
    // Text number 0 is always "", so a zero text number in a record means an empty field.
    texts.assign(1, std::string());
    GrowTexts(table, 1 << 12);
}

// A hash is compared first and the string only on a hash match. A new text is appended and then
// either placed, or the table is doubled. For example, the 2049th text with 4096 slots makes
// 2049*2 > 4096, so the table is rebuilt at 8192 slots; the rebuild already places the new text.
std::uint32_t TextNumber(TextTable& table, std::string_view text) {
    std::vector<std::string>& texts = *table.texts;
    const std::uint64_t hash = std::hash<std::string_view>{}(text);
    for (std::size_t at = hash & table.mask; table.slots[at] != 0; at = (at + 1) & table.mask)
        if (table.hashes[at] == hash && texts[table.slots[at] - 1] == text) return table.slots[at] - 1;
    const auto number = static_cast<std::uint32_t>(texts.size());
    texts.emplace_back(text);
    if (texts.size() * 2 > table.slots.size()) {
        GrowTexts(table, table.slots.size() * 2);
    } else {
        PlaceText(table, hash, number);
    }
    return number;
}

// The whole field must be a non-negative decimal number: "", "-1", "12 " and values too large for
// int are all refused.
bool Count(std::string_view text, int& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= 0;
}

// "1".."5" a game, "mix" the sixth button (0).
bool Game(std::string_view text, std::uint8_t& game) {
    if (text == "mix") {
        game = 0;
        return true;
    }
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') {
        game = static_cast<std::uint8_t>(text[0] - '0');
        return true;
    }
    return false;
}

// Element 0 of GradeLetters is "", so an empty grade field reads as grade 0, a round without a
// report card.
bool Grade(std::string_view text, std::uint8_t& grade) {
    for (std::uint8_t g = 0; g <= 5; ++g)
        if (text == GradeLetters[g]) {
            grade = g;
            return true;
        }
    return false;
}

// Any other text is refused and leaves `result` unchanged.
bool Result(std::string_view text, AnswerResult& result) {
    if (text == "right")
        result = AnswerResult::Right;
    else if (text == "wrong")
        result = AnswerResult::Wrong;
    else if (text == "lost")
        result = AnswerResult::Lost;
    else if (text == "skipped")
        result = AnswerResult::Skipped;
    else
        return false;
    return true;
}

bool EndsWith(const std::string& name, std::string_view end) {
    // The name must be longer than the ending, so a file named only "-rounds.csv", with an empty
    // stem, is not taken.
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// One reading of files into a ResultsData.
struct Reader {
    ResultsData* data = nullptr;
    TextTable texts;
    // A value of 0 means the id has no round yet; otherwise it is the index plus 1, the convention
    // RoundOf and SetRoundOf share.
    std::vector<std::uint32_t> roundOfText;  // round id's text number -> round index + 1
    // A value of 0 means no right answer is remembered. Since text 0 is "", an empty right answer
    // is looked up again each time.
    std::vector<std::uint32_t> rightOfText;  // question's text number -> its last right answer's
    // Both are reused from line to line, so their storage is allocated once per reading.
    std::vector<std::string_view> fields;
    std::string scratch;
};

// Starts a reading into `data`, emptied first.
void StartReading(Reader& reader, ResultsData& data) {
    // Everything from an earlier reading is discarded first, including Problems.
    data = ResultsData{};
    reader.data = &data;
    StartTexts(reader.texts, data.Texts);
}

std::uint32_t RoundOf(const Reader& reader, std::uint32_t id) {
    // Ids that are numbered but beyond the vector have no round yet.
    return id < reader.roundOfText.size() ? reader.roundOfText[id] : 0;
}

void SetRoundOf(Reader& reader, std::uint32_t id, std::uint32_t round) {
    std::vector<std::uint32_t>& rounds = reader.roundOfText;
    // The vector at least doubles, so filling it id by id costs amortised constant time.
    if (id >= rounds.size()) rounds.resize(std::max<std::size_t>(id + 1, rounds.size() * 2), 0);
    rounds[id] = round + 1;
}

std::uint32_t& RightAnswerOf(Reader& reader, std::uint32_t question) {
    std::vector<std::uint32_t>& rights = reader.rightOfText;
    // Only TextNumber may be called while the returned reference is held, since it never resizes
    // this vector.
    if (question >= rights.size()) rights.resize(std::max<std::size_t>(question + 1, rights.size() * 2));
    return rights[question];
}

// Splits a line of a file with `columns` columns into reader.fields; false (and counted) for a
// damaged one, false without counting for a header row.
bool SplitRecord(Reader& reader, std::string_view line, int columns) {
    // An empty line is passed over without counting. A header row splits cleanly but is refused by
    // its first field "round", also without counting.
    if (line.empty()) return false;
    if (!SplitCsvLine(line, reader.fields, reader.scratch) || static_cast<int>(reader.fields.size()) != columns) {
        ++reader.data->LinesSkipped;
        return false;
    }
    return reader.fields[0] != "round";
}

void ReadRoundsText(Reader& reader, std::string_view text) {
    ResultsData& data = *reader.data;
    const std::vector<std::string_view>& fields = reader.fields;
    // A non-zero return from ForEachCompleteLine counts as one skipped line, whatever its size.
    const std::size_t torn = ForEachCompleteLine(text, [&](std::string_view line) {
        if (!SplitRecord(reader, line, RoundColumns)) return;
        BookRound round;
        WallClockTime started, finished;
        const std::string_view outcome = fields[RoundOutcomeColumn];
        // Every field is checked before any text is numbered, so a damaged line adds nothing to
        // the table. An empty round id is refused as well.
        if (!ParseRecordTime(fields[RoundStartedColumn], started) ||
            !ParseRecordTime(fields[RoundFinishedColumn], finished) || !Game(fields[RoundGameColumn], round.Game) ||
            (outcome != "report" && outcome != "left") || !Grade(fields[RoundGradeColumn], round.Grade) ||
            !Count(fields[RoundRightColumn], round.Right) || !Count(fields[RoundWrongColumn], round.Wrong) ||
            !Count(fields[RoundLostColumn], round.Lost) || !Count(fields[RoundSkippedColumn], round.Skipped) ||
            !Count(fields[RoundSecondsColumn], round.Seconds) || fields[RoundIdColumn].empty()) {
            ++data.LinesSkipped;
            return;
        }
        round.Id = TextNumber(reader.texts, fields[RoundIdColumn]);
        // A second line with an id already read is counted as a copy; the first one stays.
        if (RoundOf(reader, round.Id) != 0) {
            ++data.Copies;
            return;
        }
        round.Outcome = outcome == "report" ? RoundOutcome::Report : RoundOutcome::Left;
        round.Started = started.Seconds;
        round.Offset = started.OffsetSeconds;
        round.Finished = finished.Seconds;
        round.Student = TextNumber(reader.texts, fields[RoundStudentColumn]);
        round.Subject = TextNumber(reader.texts, fields[RoundSubjectColumn]);
        SetRoundOf(reader, round.Id, static_cast<std::uint32_t>(data.Rounds.size()));
        data.Rounds.push_back(round);
    });
    if (torn > 0) ++data.LinesSkipped;
}

void ReadAnswersText(Reader& reader, std::string_view text) {
    ResultsData& data = *reader.data;
    const std::vector<std::string_view>& fields = reader.fields;
    // lastId and lastRound cache the round of the previous line, so a run of answers from one
    // round needs no further look-ups.
    std::string lastId;  // answers of one round come one after another: look its id up once
    std::uint32_t lastRound = 0;
    const std::size_t torn = ForEachCompleteLine(text, [&](std::string_view line) {
        if (!SplitRecord(reader, line, AnswerColumns)) return;
        BookAnswer answer;
        WallClockTime time;
        if (!ParseRecordTime(fields[AnswerTimeColumn], time) || !Result(fields[AnswerResultColumn], answer.Result) ||
            !Game(fields[AnswerGameColumn], answer.Game) || fields[AnswerRoundColumn].empty()) {
            ++data.LinesSkipped;
            return;
        }
        answer.Time = time.Seconds;
        if (fields[AnswerRoundColumn] == lastId) {
            answer.Round = lastRound;
        } else {
            const std::uint32_t id = TextNumber(reader.texts, fields[AnswerRoundColumn]);
            std::uint32_t round = RoundOf(reader, id);
            // The round it makes starts and finishes at this answer's time. FinishReading later
            // widens it over all its answers and counts them.
            if (round == 0) {
                // No line for its round (yet): a round of its own, finished by nothing.
                BookRound unfinished;
                unfinished.Id = id;
                unfinished.Outcome = RoundOutcome::Unfinished;
                unfinished.Student = TextNumber(reader.texts, fields[AnswerStudentColumn]);
                unfinished.Subject = TextNumber(reader.texts, fields[AnswerSubjectColumn]);
                unfinished.Game = answer.Game;
                unfinished.Started = unfinished.Finished = time.Seconds;
                unfinished.Offset = time.OffsetSeconds;
                SetRoundOf(reader, id, static_cast<std::uint32_t>(data.Rounds.size()));
                data.Rounds.push_back(unfinished);
                // Here `round` becomes the new index plus 1, the same form RoundOf returns, so the
                // line after it subtracts 1 on both paths.
                round = static_cast<std::uint32_t>(data.Rounds.size());
            }
            lastId.assign(fields[AnswerRoundColumn]);
            lastRound = answer.Round = round - 1;
        }
        answer.Question = TextNumber(reader.texts, fields[AnswerQuestionColumn]);
        // A question comes back with the same right answer, which a right answer repeats:
        // both are found without a look-up most of the time.
        const std::string_view right = fields[AnswerRightColumn];
        std::uint32_t& known = RightAnswerOf(reader, answer.Question);
        // The remembered number is reused only when its text equals this line's right answer.
        // Otherwise the text is looked up and remembered in its place.
        answer.RightAnswer =
            known != 0 && data.Texts[known] == right ? known : (known = TextNumber(reader.texts, right));
        answer.Answer =
            fields[AnswerTextColumn] == right ? answer.RightAnswer : TextNumber(reader.texts, fields[AnswerTextColumn]);
        data.Answers.push_back(answer);
    });
    if (torn > 0) ++data.LinesSkipped;
}

// Takes in what another reader read from other files: its texts found again here, its
// rounds joined with those already known (a round that was only known from its answers
// gets its own line's values), its answers pointed at the joined rounds.
void Absorb(Reader& reader, ResultsData& part) {
    ResultsData& data = *reader.data;
    // This maps the part's text numbers to this reader's, so every number in the part can be
    // translated by indexing.
    std::vector<std::uint32_t> text(part.Texts.size());
    for (std::size_t i = 0; i < part.Texts.size(); ++i) text[i] = TextNumber(reader.texts, part.Texts[i]);
    std::vector<std::uint32_t> roundOf(part.Rounds.size());
    for (std::size_t r = 0; r < part.Rounds.size(); ++r) {
        BookRound round = part.Rounds[r];
        round.Id = text[round.Id];
        round.Student = text[round.Student];
        round.Subject = text[round.Subject];
        const std::uint32_t known = RoundOf(reader, round.Id);
        if (known == 0) {
            SetRoundOf(reader, round.Id, static_cast<std::uint32_t>(data.Rounds.size()));
            roundOf[r] = static_cast<std::uint32_t>(data.Rounds.size());
            data.Rounds.push_back(round);
            continue;
        }
        BookRound& before = data.Rounds[known - 1];
        // A round the part finished replaces one known only from answers. Two finished lines for
        // one id count as a copy and the earlier one is kept. An unfinished round from the part
        // changes nothing, and its answers join the known round.
        if (round.Outcome != RoundOutcome::Unfinished) {
            if (before.Outcome == RoundOutcome::Unfinished)
                before = round;
            else
                ++data.Copies;
        }
        roundOf[r] = known - 1;
    }
    for (BookAnswer answer : part.Answers) {
        answer.Round = roundOf[answer.Round];
        answer.Question = text[answer.Question];
        answer.Answer = text[answer.Answer];
        answer.RightAnswer = text[answer.RightAnswer];
        data.Answers.push_back(answer);
    }
    data.Files += part.Files;
    data.LinesSkipped += part.LinesSkipped;
    data.Copies += part.Copies;
    data.Problems.insert(data.Problems.end(), part.Problems.begin(), part.Problems.end());
    // The part is emptied so its memory is freed as soon as it has been taken in.
    part = ResultsData{};
}

// Groups the answers by round in time order, leaves copies out, and gives rounds known
// only from their answers their times and counts.
void FinishReading(Reader& reader) {
    ResultsData& data = *reader.data;
    // This is a counting sort by round. The counts are kept one slot ahead, so the running sum
    // gives each round's first position. For example, answers of rounds 1, 0, 1 give start = {0,
    // 1, 3}. Answers keep their input order within a round.
    std::vector<std::uint32_t> start(data.Rounds.size() + 1, 0);
    for (const BookAnswer& a : data.Answers) ++start[a.Round + 1];
    for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
    std::vector<BookAnswer> grouped(data.Answers.size());
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (const BookAnswer& a : data.Answers) grouped[next[a.Round]++] = a;

    data.Answers.clear();
    const auto same = [](const BookAnswer& a, const BookAnswer& b) {
        return a.Time == b.Time && a.Question == b.Question && a.Answer == b.Answer && a.RightAnswer == b.RightAnswer &&
               a.Result == b.Result && a.Game == b.Game;
    };
    for (std::size_t r = 0; r < data.Rounds.size(); ++r) {
        BookRound& round = data.Rounds[r];
        const auto first = grouped.begin() + start[r], last = grouped.begin() + start[r + 1];
        // The sort is stable, so answers within one second keep their file order, which the copy
        // search below relies on.
        if (!std::is_sorted(first, last, [](const BookAnswer& a, const BookAnswer& b) { return a.Time < b.Time; }))
            std::stable_sort(first, last, [](const BookAnswer& a, const BookAnswer& b) { return a.Time < b.Time; });
        round.FirstAnswer = static_cast<std::uint32_t>(data.Answers.size());
        for (auto a = first; a != last; ++a) {
            // A copy lies among the answers of the same second.
            bool copy = false;
            // This scans back over the answers already kept for this round with the same second. A
            // copy equals an answer on every field compared, and the round is already the same.
            for (auto b = data.Answers.end(); b != data.Answers.begin() + round.FirstAnswer;) {
                --b;
                if (b->Time != a->Time) break;
                if (same(*a, *b)) copy = true;
            }
            if (copy) {
                ++data.Copies;
                continue;
            }
            data.Answers.push_back(*a);
        }
        round.AnswerCount = static_cast<std::uint32_t>(data.Answers.size()) - round.FirstAnswer;
        // Rounds with their own line keep the times and counts from that line. Only rounds known
        // from answers alone take theirs from the answers kept.
        if (round.Outcome != RoundOutcome::Unfinished || round.AnswerCount == 0) continue;
        const BookAnswer* answers = data.Answers.data() + round.FirstAnswer;
        round.Started = answers[0].Time;
        round.Finished = answers[round.AnswerCount - 1].Time;
        round.Seconds = static_cast<int>(round.Finished - round.Started);
        for (std::uint32_t i = 0; i < round.AnswerCount; ++i) {
            switch (answers[i].Result) {
                case AnswerResult::Right:
                    ++round.Right;
                    break;
                case AnswerResult::Wrong:
                    ++round.Wrong;
                    break;
                case AnswerResult::Lost:
                    ++round.Lost;
                    break;
                case AnswerResult::Skipped:
                    ++round.Skipped;
                    break;
            }
        }
    }
    // The vector is shrunk after copies are dropped.
    data.Answers.shrink_to_fit();
}

// A whole file's bytes, read into a buffer kept from file to file (never cleared: a hundred
// megabytes of answers need not be zeroed first). False with the reason when it cannot be read.
struct FileBuffer {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0, size = 0;
};

// Bytes already read are copied over, so the buffer can grow partway through a read.
void ReserveBuffer(FileBuffer& buffer, std::size_t wanted) {
    if (wanted <= buffer.capacity) return;
    std::unique_ptr<char[]> larger(new char[wanted]);
    if (buffer.size) std::memcpy(larger.get(), buffer.bytes.get(), buffer.size);
    buffer.bytes = std::move(larger);
    buffer.capacity = wanted;
}

std::string_view BufferText(const FileBuffer& buffer) { return {buffer.bytes.get(), buffer.size}; }

bool ReadFile(const std::string& path, FileBuffer& buffer, std::string& problem) {
    buffer.size = 0;
    // With O_NONBLOCK, opening a FIFO or device does not wait; such files are then refused as not
    // regular.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0) {
        problem = path + ": " + std::strerror(errno);
        if (fd >= 0) close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = path + ": not a regular file";
        close(fd);
        return false;
    }
    // One byte beyond the size fstat gave leaves room for the final zero-byte read without growing
    // the buffer. A file that grew meanwhile doubles the buffer when it fills.
    ReserveBuffer(buffer, static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
        if (buffer.size == buffer.capacity) ReserveBuffer(buffer, buffer.capacity * 2);  // it grew while being read
        const ssize_t n = read(fd, buffer.bytes.get() + buffer.size, buffer.capacity - buffer.size);
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = path + ": " + std::strerror(errno);
            close(fd);
            return false;
        }
        if (n == 0) break;
        buffer.size += static_cast<std::size_t>(n);
    }
    close(fd);
    return true;
}

}  // namespace

// All rounds files are read before any answers file, whatever the order of `files`, so answers
// find their rounds. Names with neither ending are ignored.
void ReadResultsTexts(const std::vector<std::pair<std::string, std::string>>& files, ResultsData& data) {
    Reader reader;
    StartReading(reader, data);
    for (const auto& [name, text] : files)
        if (EndsWith(name, "-rounds.csv")) {
            ReadRoundsText(reader, text);
            ++data.Files;
        }
    for (const auto& [name, text] : files)
        if (EndsWith(name, "-answers.csv")) {
            ReadAnswersText(reader, text);
            ++data.Files;
        }
    FinishReading(reader);
}

void ReadResultsFolders(const std::vector<std::string>& folders, ResultsData& data) {
    data = ResultsData{};
    // The files by machine and user ("<stem>-rounds.csv" and "<stem>-answers.csv" in any of
    // the folders): a stem's rounds and answers are read by the same thread.
    struct Stem {
        std::vector<std::string> rounds, answers;
        std::size_t bytes = 0;
    };
    std::map<std::string, Stem> stems;
    std::set<std::pair<dev_t, ino_t>> seen;
    for (std::string folder : folders) {
        if (folder.empty()) continue;
        if (folder.back() != '/') folder += '/';
        struct stat info;
        // A folder that does not exist is passed over silently; any other failure is recorded as a
        // problem.
        if (stat(folder.c_str(), &info) != 0) {
            if (errno != ENOENT) data.Problems.push_back(folder + ": " + std::strerror(errno));
            continue;
        }
        // A folder named twice, even by different paths, is read once, by its device and inode.
        if (!seen.insert({info.st_dev, info.st_ino}).second) continue;  // the same folder again
        DIR* dir = opendir(folder.c_str());
        if (!dir) {
            data.Problems.push_back(folder + ": " + std::strerror(errno));
            continue;
        }
        std::vector<std::string> names;
        while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
        closedir(dir);
        // The names are sorted so the files are gathered in the same order on every opening.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            if (name[0] == '.') continue;
            const bool rounds = EndsWith(name, "-rounds.csv"), answers = EndsWith(name, "-answers.csv");
            if (!rounds && !answers) continue;
            // 11 and 12 are the lengths of "-rounds.csv" and "-answers.csv": "pc-ana-rounds.csv"
            // files under "pc-ana". A stem found in several folders gathers all of its paths.
            Stem& stem = stems[name.substr(0, name.size() - (rounds ? 11 : 12))];
            (rounds ? stem.rounds : stem.answers).push_back(folder + name);
            // The size only balances the threads; a file whose stat fails still gets read, but
            // weighs nothing.
            if (stat((folder + name).c_str(), &info) == 0) stem.bytes += static_cast<std::size_t>(info.st_size);
        }
    }

    // A big folder is shared out among a few threads by size, each reading into data of its
    // own; what they read is then joined in a fixed order, so every opening gives the same result.
    std::size_t total = 0;
    for (const auto& [name, stem] : stems) total += stem.bytes;
    // hardware_concurrency may return 0; this keeps the thread count between 1 and 4.
    const unsigned cores = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    // Under 8 MiB in all, a single thread reads everything. Otherwise there are no more threads
    // than cores or stems.
    const std::size_t threads = total < (8u << 20) ? 1 : std::min<std::size_t>(cores, stems.size());
    struct Share {
        std::vector<const Stem*> stems;
        std::size_t bytes = 0;
        ResultsData data;
    };
    // There is at least one share, so shares[0] exists even with no files.
    std::vector<Share> shares(std::max<std::size_t>(threads, 1));
    std::vector<const Stem*> bySize;
    for (const auto& [name, stem] : stems) bySize.push_back(&stem);
    // Stems are handed out largest first to the lightest share, with ties going to the earliest
    // share. With sizes 50, 30, 20, 10 and two shares, A gets 50 and 10, and B gets 30 and 20.
    // Stable sorting over the map's order keeps this fixed.
    std::stable_sort(bySize.begin(), bySize.end(), [](const Stem* a, const Stem* b) { return a->bytes > b->bytes; });
    for (const Stem* stem : bySize) {
        Share& lightest = *std::min_element(shares.begin(), shares.end(),
                                            [](const Share& a, const Share& b) { return a.bytes < b.bytes; });
        lightest.stems.push_back(stem);
        lightest.bytes += stem->bytes;
    }
    const auto readShare = [](Share& share) {
        Reader reader;
        StartReading(reader, share.data);
        FileBuffer buffer;
        std::string problem;
        // Rounds first, so that answers find their rounds; room for the answers at once (an
        // answer line is some 140 bytes).
        share.data.Answers.reserve(share.bytes / 120);
        // All the share's rounds files are read before any answers file, across all its stems.
        for (bool answers : {false, true}) {
            for (const Stem* stem : share.stems) {
                for (const std::string& path : answers ? stem->answers : stem->rounds) {
                    if (!ReadFile(path, buffer, problem)) {
                        share.data.Problems.push_back(problem);
                        continue;
                    }
                    if (answers)
                        ReadAnswersText(reader, BufferText(buffer));
                    else
                        ReadRoundsText(reader, BufferText(buffer));
                    ++share.data.Files;
                }
            }
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread reads shares[0] itself. Each thread writes only its own share's data.
    for (std::size_t t = 1; t < shares.size(); ++t) helpers.emplace_back(readShare, std::ref(shares[t]));
    readShare(shares[0]);
    for (std::thread& helper : helpers) helper.join();

    // StartReading empties `data`, so the folder problems are kept aside and put back before those
    // the shares report.
    std::vector<std::string> problems = std::move(data.Problems);
    Reader reader;
    StartReading(reader, data);
    std::size_t answers = 0;
    for (const Share& share : shares) answers += share.data.Answers.size();
    data.Answers.reserve(answers);
    // Shares are absorbed in index order, so text and round numbers are the same on every opening.
    for (Share& share : shares) Absorb(reader, share.data);
    problems.insert(problems.end(), data.Problems.begin(), data.Problems.end());
    data.Problems = std::move(problems);
    // FinishReading then groups answers from different shares under their joined rounds and drops
    // copies across them.
    FinishReading(reader);
}
