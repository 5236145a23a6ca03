#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <span>

#include "check/TableChecks.h"
#include "foundation/tables/TableReport.h"
#include "platform/DataFolder.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/Value.h"

namespace Vellmor::Check {
namespace {

using Spreadsheets::TableReport;

struct TextCell {
    std::string_view column;
    std::string text;
};

// The arrow counts as one: a talent's description is cut there at its top level.
std::string PlaceholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{[^{}]*\}|⇒)");
    const std::set<std::string> found(std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {});
    return found.empty() ? "none" : Join({found.begin(), found.end()}, " ");
}

// Characters that give away a text written for another language: a translation left as a copy of its neighbour.
// Each list is short and sure: only common characters that the other language never uses.
constexpr std::string_view kSimplifiedOnly =
    "们这说时对发过为开关门问间现东车长马鸟鱼龙电买卖钱铁银级经动务击战灵觉获奖领币转岛桥矿遗师样让给从还进书块边"
    "种传头无气请话谢听读认识语顶颜题页飞饭馆饰华单卫历压厅县变叶园场坏处备够妈宁实宽寻导层岁帅带帮广庆库应庙废异"
    "张强归录忆怀态总恋恶惊惧户扑执扩扫扬扰护报择挂挡挣挤挥损换敌显晓晒暂杀杂权杨极构枪标栏树梦检欢毁汉汤没沟泽洁"
    "测济浆浇浊满灭灾炼烂烟热爱牵犹狮狱猎环现畅疗盏监盖盘码础确祷祸离积稳穷竞笔笼简类粮紧纠红约纪纯纳纵纸线练组细"
    "织终绍结绕绘络绝统继绩续绳维绿缓编缘缝缠罚罗职联聪肃肠肤肿胁脑脸舰艰节苍苏药营萝蓝虑补衬袜见观规视览计订讨训"
    "议讯记讲许论设访证评诉词译试诗诚询该详误诸课谁调谈谋谜谣谦谨谱贝负贡财责败货质购贯贴贵费贺资赏赐赖赚赛赞赠赢"
    "赶趋跃践踪轨轩轮软轰轻载辅辆辉辑输辞达迁迈运违连迟选逊递逻邮郑邻酱释铃铜铠铸铺链销锁锅锋错锤键锻镇镜闪闭闯闲"
    "闹闻阅队阳阴阵阶际陆陈险隐难雾韩项顺须顾顿预颗飘饮饱饼驱驶驾骑骗鸡鸣鹰齐龟";
// Simplified forms that Japanese writes alike, so that they give away only a Traditional Chinese text.
constexpr std::string_view kSimplifiedAsJapanese =
    "号学数断来条楼残独献画麦灯礼装炉静声温脚会点宝当区医体将状写称旧励担横浅湿滞胆芦茎虚蛮触誉随黄";
constexpr std::string_view kTraditionalOnly =
    "們這說對發過為開關門問間實現點東車長馬鳥魚龍電買賣錢鐵銀級經動務擊戰鬥靈覺獲獎勵領幣寶轉島橋礦遺麵師樣讓給從還"
    "進圖書塊邊種將傳頭無氣請話謝聽讀寫認識語頂顏題頁飛飯館飾體區醫華單衛歷壓廳縣變葉號園場壞聲處備夠麥燈禮裝爐靜";
constexpr std::string_view kJapaneseOnly = "気戦実対図売読歩様続転竜霊験険拠広応桜黒払沢浜駅険剣獣晩渓";

// The code point of the UTF-8 sequence at `at`, and its length; a broken sequence counts as one byte.
std::pair<char32_t, size_t> CodePointAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size()) return {lead, 1};
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = (code << 6) | (byte(at + i) & 0x3F);
    return {code, length};
}

std::string FirstOf(std::string_view text, const std::function<bool(char32_t, std::string_view)>& wanted) {
    for (size_t at = 0; at < text.size();) {
        const auto [code, length] = CodePointAt(text, at);
        if (wanted(code, text.substr(at, length))) return std::string(text.substr(at, length));
        at += length;
    }
    return {};
}

bool IsKana(char32_t code) { return code >= 0x3041 && code <= 0x30FA; }
bool IsHan(char32_t code) { return code >= 0x4E00 && code <= 0x9FFF; }

bool InList(std::string_view list, std::string_view character) {
    return character.size() > 1 && list.find(character) != std::string_view::npos;
}

// A word of three small Latin letters, which only an untranslated text would carry into a Chinese or Japanese column.
bool HasLatinWord(std::string_view text) {
    static const std::regex kWord("[a-z]{3}");
    return std::regex_search(text.begin(), text.end(), kWord);
}

// Why the text of a column reads as another language's, or nothing.
std::string ForeignScript(size_t language, std::string_view text, std::string_view english) {
    enum { kSc, kTc, kJp, kEn };
    const auto give = [](const std::string& found, std::string_view what) {
        return found.empty() ? std::string() : Format("\"{0}\" is {1}", found, what);
    };
    std::string found;
    if (language == kEn)
        return give(FirstOf(text, [](char32_t code, auto) { return IsHan(code) || IsKana(code); }), "not English");
    if (language != kJp) found = give(FirstOf(text, [](char32_t code, auto) { return IsKana(code); }), "Japanese");
    if (found.empty() && language != kJp) {
        found = give(FirstOf(text, [](auto, std::string_view c) { return InList(kJapaneseOnly, c); }), "Japanese");
    }
    if (found.empty() && language == kSc) {
        found = give(FirstOf(text, [](auto, std::string_view c) { return InList(kTraditionalOnly, c); }),
                     "Traditional Chinese");
    }
    if (found.empty() && language != kSc) {
        found =
            give(FirstOf(text,
                         [&](auto, std::string_view c) {
                             return InList(kSimplifiedOnly, c) || (language == kTc && InList(kSimplifiedAsJapanese, c));
                         }),
                 "Simplified Chinese");
    }
    if (found.empty() && text == english && HasLatinWord(text)) found = "it is the English text";
    return found;
}

// A text's four columns follow each other, Simplified Chinese first.
bool IsLanguageQuartet(const std::vector<TextCell>& cells, size_t first) {
    const std::string_view lead = cells[first].column;
    return first + 3 < cells.size() && (lead.ends_with("Sc") || lead == "sc" || lead == "simplifiedChinese");
}

void CheckRowTexts(const std::vector<TextCell>& cells, size_t index, const TableReport& report) {
    for (size_t first = 0; first + 3 < cells.size(); ++first) {
        const std::string_view lead = cells[first].column;
        if (!IsLanguageQuartet(cells, first)) continue;
        const std::span four(cells.data() + first, 4);
        const bool optional = lead == "hintSc"; // a tutorial step that locks no button has no hint
        if (optional && std::ranges::all_of(four, [](const TextCell& cell) { return cell.text.empty(); })) continue;

        const std::string expected = PlaceholdersOf(four[0].text);
        for (const TextCell& cell : four) {
            if (cell.text.empty()) {
                report.Add(index, cell.column, "the text is empty");
            } else if (const std::string own = PlaceholdersOf(cell.text); own != expected && !four[0].text.empty()) {
                report.Add(index, cell.column,
                           Format("its placeholders are {0}, but {1} has {2}", own, lead, expected));
            }
        }
        // One text in all four columns is meant to read alike everywhere, as a language's name in its own script.
        const bool alike = std::ranges::all_of(four, [&](const TextCell& cell) { return cell.text == four[0].text; });
        for (size_t language = 0; language < four.size() && !alike; ++language) {
            const std::string foreign = ForeignScript(language, four[language].text, four[3].text);
            if (!foreign.empty()) report.Add(index, four[language].column, "written in another language: " + foreign);
        }
        // Chinese and Japanese put no space between the pieces of a sentence: a text put together from pieces takes
        // its placeholders, so that each language sets its own order and spacing.
        for (size_t language = 0; language < 3; ++language) {
            const std::string& text = four[language].text;
            if (!text.empty() && (text.front() == ' ' || text.back() == ' '))
                report.Add(index, four[language].column, "it begins or ends with a space");
        }
    }
}

// Keys also reach Localize::Txt through lists and template fields. So besides the argument of a direct call, any quoted
// word counts as a key that begins like the keys in the table ("Setting_...") and is not a stage id or the like. A line
// that ends in the comment "save key" or "analytics name" is passed over.
class KeyFinder {
public:
    explicit KeyFinder(const Spreadsheets::UiText& table) {
        for (const auto& row : table.dataArray) {
            keys.Add(row.key);
            families.Add(Split(row.key, '_')[0]);
        }
    }

    std::vector<std::string> MissingIn(const std::string& line) const {
        static const std::regex kQuoted(R"re((Txt\(|GetText\(|"textKey": *)?"(\w+)"(\s*\+)?)re");
        std::vector<std::string> missing;
        for (std::sregex_iterator match(line.begin(), line.end(), kQuoted), end; match != end; ++match) {
            const std::string word = (*match)[2];
            const bool isWhole = !(*match)[3].matched && !word.ends_with('_');
            if (isWhole && ((*match)[1].matched || LooksLikeKey(word)) && !keys.Contains(word)) missing.push_back(word);
        }
        return missing;
    }

private:
    bool LooksLikeKey(const std::string& word) const {
        const auto parts = Split(word, '_');
        return parts.size() > 1 && families.Contains(parts[0]) && !ParseInt(parts[1]) && parts[1] != "Ex";
    }

    OrderedSet<std::string> keys;
    OrderedSet<std::string> families;
};

// The texts that a player reads in a web file (titles and contents), by their place in it: "Mails/0/title".
void CollectShownTexts(const Value& value, const std::string& place, std::map<std::string, std::string>& texts) {
    if (const auto* members = value.As<Value::Object>()) {
        for (const auto& [name, member] : *members) {
            const std::string where = place + "/" + name;
            const bool shown = name == "title" || name == "Title" || name == "content" || name == "Content";
            if (const auto* text = member.As<std::string>(); text && shown) {
                texts[where] = *text;
            } else {
                CollectShownTexts(member, where, texts);
            }
        }
    } else if (const auto* items = value.As<Value::Array>()) {
        for (size_t i = 0; i < items->size(); ++i) CollectShownTexts((*items)[i], place + "/" + ToText(i), texts);
    }
}

} // namespace

void CheckLanguages(const Configs::Config& config, std::vector<std::string>& problems) {
    Configs::Config::ForEachTable(config, [&](std::string_view name, const auto& table) {
        size_t index = 0;
        for (auto row : table.dataArray) {
            std::vector<TextCell> cells;
            auto collect = [&]<class T>(std::string_view column, const T& field) {
                if constexpr (std::is_same_v<T, std::string>) cells.push_back({column, field});
            };
            row.Fields(collect);
            CheckRowTexts(cells, index++, {name, problems, &table.places});
        }
    });
}

void CheckStatNames(const Configs::Config& config, std::vector<std::string>& problems) {
    static constexpr std::array<std::string_view, 4> kLanguages = {"simplifiedChinese", "traditionalChinese",
                                                                   "japanese", "english"};
    std::map<std::string, std::array<std::string, 4>, std::less<>> labels; // interface key, its four texts
    for (const auto& row : config.uiText.dataArray) {
        labels[row.key] = {row.simplifiedChinese, row.traditionalChinese, row.japanese, row.english};
    }
    std::array<std::map<std::string, std::string, std::less<>>, 4> statOfName; // for each language: name, stat
    for (const auto& stat : config.efType.dataArray) {
        const std::array<std::string, 4> names = {stat.nameSc, stat.nameTc, stat.nameJp, stat.nameEn};
        for (size_t i = 0; i < names.size(); ++i) statOfName[i][names[i]] = stat.key;
        std::string lower = stat.key;
        if (!lower.empty()) lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        const auto check = [&](const std::string& key, auto&& fits) {
            const auto found = labels.find(key);
            if (found == labels.end()) return;
            for (size_t i = 0; i < names.size(); ++i) {
                if (fits(found->second[i], names[i], i)) continue;
                problems.push_back(
                    Format("tables/UiText: {0}, {1}: \"{2}\" does not name {3} as EfType.csv does (\"{4}\")", key,
                           kLanguages[i], found->second[i], stat.key, names[i]));
            }
        };
        const auto same = [](const std::string& label, const std::string& name, size_t) { return label == name; };
        check("StatusPageUi_" + lower + "Title", same);
        // The rift window keeps its own Chinese labels of the monsters' boosts ("HP回复"), in both scripts.
        check("ExStageInfo_Stat_" + lower, [&](const std::string& label, const std::string& name, size_t language) {
            return language < 2 || label == name;
        });
        // A growth rate begins with its stat's name, which English shortens to three capitals.
        const auto growth = [](const std::string& label, const std::string& name, size_t language) {
            if (language != 3) return label.starts_with(name);
            std::string shortName = name.substr(0, 3);
            for (char& c : shortName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return label.starts_with(shortName + " ");
        };
        check("StatusPageUi_" + lower + "RateTitle", growth);
        check("StatusPageUi_" + lower + "RateRandTitle", growth);
    }

    // A boost of the rift's monsters that English calls by a stat's name, while Japanese calls it otherwise, is
    // another thing under one name: each language tells the two apart, or none does.
    for (const auto& [key, texts] : labels) {
        if (!key.starts_with("ExStageInfo_Stat_")) continue;
        for (const size_t i : {2, 3}) {
            const auto named = statOfName[i].find(texts[i]);
            if (named == statOfName[i].end()) continue;
            for (const size_t j : {2, 3}) {
                const auto other = statOfName[j].find(texts[j]);
                if (other != statOfName[j].end() && other->second == named->second) continue;
                problems.push_back(Format("tables/UiText: {0}, {1}: \"{2}\" names {3}, but {4} calls it \"{5}\"", key,
                                          kLanguages[i], texts[i], named->second, kLanguages[j], texts[j]));
            }
        }
    }

    static const std::regex kStat("<st>([^<]*)</st>");
    Configs::Config::ForEachTable(config, [&](std::string_view name, const auto& table) {
        size_t index = 0;
        for (auto row : table.dataArray) {
            ++index;
            std::vector<TextCell> cells;
            auto collect = [&]<class T>(std::string_view column, const T& field) {
                if constexpr (std::is_same_v<T, std::string>) cells.push_back({column, field});
            };
            row.Fields(collect);
            // The columns come in fours, one for each language, in the order of the table.
            for (size_t first = 0; first + 4 <= cells.size(); ++first) {
                if (!IsLanguageQuartet(cells, first)) continue;
                // A language may leave a stat unmarked where its sentence has no room for it. But one that marks a
                // word which names no stat, where the others mark a stat that it lacks, calls that stat otherwise.
                std::array<std::set<std::string>, 4> stats;
                std::array<std::vector<std::string>, 4> others; // marked words that name no stat
                for (size_t i = 0; i < 4; ++i) {
                    const std::string& text = cells[first + i].text;
                    for (std::sregex_iterator at(text.begin(), text.end(), kStat), end; at != end; ++at) {
                        if (const auto found = statOfName[i].find((*at)[1].str()); found != statOfName[i].end()) {
                            stats[i].insert(found->second);
                        } else {
                            others[i].push_back((*at)[1].str());
                        }
                    }
                }
                const size_t fewest = std::ranges::min(others, {}, &std::vector<std::string>::size).size();
                for (size_t i = 0; i < 4; ++i) {
                    if (others[i].size() <= fewest) continue;
                    for (size_t j = 0; j < 4; ++j) {
                        for (const std::string& stat : stats[j]) {
                            if (stats[i].contains(stat)) continue;
                            problems.push_back(
                                Format("tables/{0}.csv: row {1}, column {2}: {3} is marked with <st> "
                                       "in {4}, but not here, where \"{5}\" names no stat",
                                       name, index + 1, cells[first + i].column, stat, cells[first + j].column,
                                       Join(others[i], "\", \"")));
                            stats[i].insert(stat);
                        }
                    }
                }
            }
        }
    });
}

void CheckTextKeys(const Configs::Config& config, const std::string& folder, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder)) return;
    const KeyFinder finder(config.uiText);
    const std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
    for (const fs::path& file : files) {
        if (file.extension() != ".cpp" && file.extension() != ".h" && file.extension() != ".json") continue;
        int number = 0;
        for (const std::string& line : Split(ReadWholeFile(file).value_or(""), '\n')) {
            ++number;
            if (!Contains(line, "\"") || line.ends_with("// save key") || line.ends_with("// analytics name")) continue;
            for (const std::string& key : finder.MissingIn(line)) {
                problems.push_back(Format("{0}: line {1}: \"{2}\" is not a key of UiText.csv",
                                          file.lexically_relative(folder).string(), number, key));
            }
        }
    }
}

void CheckWebTexts(const std::string& folder, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    // In the order of the table columns, so that the language number is the same.
    static constexpr std::array<std::string_view, 4> kFolders = {"zh-Hans", "zh-Hant", "ja", "en"};
    std::array<std::map<std::string, std::map<std::string, std::string>>, 4> texts; // file, place, text
    std::set<std::string> files;
    for (size_t language = 0; language < kFolders.size(); ++language) {
        const fs::path languageFolder = fs::path(folder) / kFolders[language];
        if (!fs::is_directory(languageFolder)) continue;
        for (const auto& entry : fs::directory_iterator(languageFolder)) {
            const std::string name = entry.path().filename().string();
            files.insert(name);
            const auto parsed = Value::Parse(ReadWholeFile(entry.path()).value_or(""));
            auto& shown = texts[language][name];
            if (!parsed) {
                problems.push_back(Format("web/{0}/{1}: not JSON", kFolders[language], name));
                continue;
            }
            CollectShownTexts(*parsed, "", shown);
        }
    }
    for (const std::string& file : files) {
        const auto& english = texts[3][file];
        for (size_t language = 0; language < kFolders.size(); ++language) {
            const auto found = texts[language].find(file);
            if (found == texts[language].end()) {
                problems.push_back(Format("web/{0}/{1}: missing", kFolders[language], file));
                continue;
            }
            for (const auto& [place, text] : found->second) {
                const auto other = english.find(place);
                const std::string foreign = ForeignScript(language, text, other == english.end() ? "" : other->second);
                if (!foreign.empty()) {
                    problems.push_back(Format("web/{0}/{1}: {2}: written in another language: {3}", kFolders[language],
                                              file, place, foreign));
                }
            }
        }
    }
}

} // namespace Vellmor::Check
