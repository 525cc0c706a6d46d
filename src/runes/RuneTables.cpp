/*
 * Holds the fixed texts of the rune stones, rune sets and spreads, and the one reading in
 * progress. InitRunesReading copies the constant tables into QString arrays, and the public
 * lookups read only those copies through Checked, so they give empty strings or zero until it has
 * run; UprightMeaningText alone reads the constant table directly. Stones are named by stone
 * number from 1 to StoneCount, which StoneTextIndex turns into a row index. The querent's details,
 * chosen set and spread, current stone and drawn stones sit in one file-wide State that the
 * getters and setters share and ResetRunesState returns to its defaults.
 */
#include "runes/RuneTables.h"

namespace runes {

namespace {

// Marks a merkstave cell that reads exactly as the stone's reversed text.
constexpr const char* kAsReversed = nullptr;

// One row of stone texts. Every field is a non-null C string except merkstave, which may be
// kAsReversed (a null pointer). MerkstaveConstant resolves that before anything reads it, so no
// null ever reaches Text.
struct StoneTexts {
    // The name as the stone is listed. The rows run alphabetically by this name, which fixes the
    // StoneNumber each stone has.
    const char* name;
    const char* meaning;
    // FacingCount treats an empty reversed text as "the stone has no reversed facing".
    // RuneFacingText then returns an empty string for Reversed on such a stone.
    const char* reversed;  // "" for a stone that cannot lie reversed
    // Three cases. kAsReversed means the merkstave facing reads the same as the reversed text;
    // Algiz is one example. An empty string means the stone has no merkstave text; a text of its
    // own is used as written. Where the merkstave wording differs even slightly from the reversed
    // wording, as for Fehu and Perthro, the row spells it out in full.
    const char* merkstave; // kAsReversed, "" or a text of its own
};

// One row per stone in StoneNumber order, so row n - 1 is stone n. A meaning tells what the rune means,
// never what a picture would show, and says each thing once: past its given opening, no content word
// comes twice, not even "rune" or the stone's own name, which the openings already say. Each meaning
// keeps its given length. tests/runes/RuneTextPins.h pins each text to its stone and facing by a phrase
// of its own, to be chosen anew when a text is rewritten.
constexpr std::array<StoneTexts, StoneCount> kStones = {{
    {"Algiz",
     "This rune means 'defense' and 'protection'. This is the stave of the elk, whose antlers ward off each attack, "
     "and of the hand raised in greeting to the gods. You are shielded from all harm and guided by your higher self. "
     "Trust your instincts, guard what you hold dear and keep a tie with the divine.",
     "This indicates vulnerability. Hidden danger is near, so guard yourself with care.", kAsReversed},
    {"Ansuz",
     "This rune means 'god' or 'deity'. It shows the breath of Odin, the All-Father, who hung on the World Tree to "
     "win the staves for mankind. It rules the mouth, speech, signals and news. Sound counsel may come from an elder, "
     "a teacher or a friend, so listen well and pay attention to what you hear. It is a good time for tests, "
     "interviews, exams and contracts, as your words carry weight and wisdom now.",
     "You may be under the influence of malicious advice. Someone may be lying to you or trying to trick you for "
     "their own gain. Messages may be misunderstood and twisted against you. Check all the facts before you sign "
     "anything or make a promise. Do not let others speak for you, and be careful with your own tongue, as it can do "
     "harm.",
     kAsReversed},
    {"Berkano",
     "This is the 'birch' rune. It stands for birth, fertility and growth, and for the mother goddess who watches "
     "over the home. Fresh beginnings are at hand: a child, a wedding or a new start for the family. Look after those "
     "close to you, as your love helps all things grow gently.",
     "There may be some family problems or troubles on the domestic side. You may worry about someone "
     "close to you, or your plans may fail to grow. Do not neglect your own home, and care for "
     "yourself as well as for others.",
     kAsReversed},
    {"Blank",
     "The Blank Rune denotes fate or destiny. It is the stave of Wyrd, the web that the Norns weave for each life, "
     "and it is the most powerful stone of the set because it keeps the unknowable. What is to come is still hidden "
     "from you, and the gods do not wish to show it yet. Its blankness is not empty: it bears every possibility. "
     "Something of your past, your karma, is working itself out, and you may soon face a change you cannot foresee. "
     "Let go of the need to control the outcome and trust that what is meant for you will reach you. Be open to the "
     "unexpected, as an ending now makes room for a fresh start.",
     "", ""},
    {"Dagaz",
     "This is the 'day' rune'. It stands for the dawn, the hour when night yields to morning and darkness gives way "
     "to light. It signals a breakthrough, an awakening and a season of clarity. Hope returns and long efforts bear "
     "fruit. This is the moment to launch a new venture, as your plans will come into the open, grow and prosper.",
     "", "This is a complete coming full circle rune. An ending is near, so accept it."},
    {"Ehwas",
     "This is the 'horse' rune. It indicates change, movement and steady progress. As a rider trusts his mount, you "
     "need to rely on your partners and act as a team. A journey, a move of house or a new job may be near, and all "
     "will go well.",
     "You may be making false friends. Do not put your trust in those who have not yet earned it. You "
     "may feel restless and want a change, but now is not the time to move.",
     kAsReversed},
    {"Eihwas",
     "This is the 'yew' rune, the wood used in rune craft and making bows. The tree lives for many ages and stays "
     "green all winter, so this stave signifies endurance, strength and the cycle of death and rebirth. You have the "
     "power to hold firm and see things through. Set a goal and aim at it like an archer; a delay now will only leave "
     "you tougher.",
     "This may be a bad time for you. You may feel confused, weak or dissatisfied with your life. Do "
     "not act in haste or give up now; hold on and wait until all your strength comes back.",
     kAsReversed},
    {"Fehu",
     "The meaning of the rune is 'cattle' or the main livelihood of the tribe. Herds were once the whole riches of a "
     "clan, so this stave stands for money, possessions and prosperity that you have earned through your own hard "
     "work. Success and abundance are on their way to you. Enjoy what you have gained, but share it with others, for "
     "what is hoarded brings trouble.\r\n\t"
     "It also increases intuitive abilities and the flow of energy within you. It is a good sign for new ventures, "
     "for a raise or promotion, and for love and fertility. Be wise with profit and do not let greed blind you to "
     "what matters most.",
     "When reversed it means stagnation, infertility and loss or failure. You may lose money or "
     "assets, or your work may not pay off. Beware of greed and do not spend more than you earn.",
     "When merkstaved it means stagnation, infertility and loss or failure. You may lose money or "
     "assets, or your work may not pay off. Beware of greed and do not spend more than you earn."},
    {"Gebo",
     "This is the rune of 'exchange'. This is the stave of gifts and of the tie that each one creates between the "
     "giver and the one who takes it. It shows partnership, generosity and balance in love, in friendship and in "
     "business. A marriage, a union or a fair agreement may be near. Share gladly and you will receive in return, in "
     "equal measure. Keep true to yourself beside your partner, so that both of you stay whole and free.",
     "",
     "There may be some loneliness in your life. You may give too much or feel bound by debt. Balance what you offer "
     "and what you get."},
    {"Hagalaz",
     "This rune means 'hail' with respect to hail stones. Ice falls from the sky without warning and destroys the "
     "crops, yet it melts into water that makes the soil fertile again. So this stave stands for sudden disruption "
     "and forces beyond your control: a crisis, a loss or a storm in your life. Do not fight it; what is shattered "
     "now clears the way for something better. It tests your inner strength, and the change it brings will prove to "
     "be for your good.",
     "",
     "There may be a natural disaster or catastrophe. Pain and loss may follow; stand firm and they "
     "will pass."},
    {"Ingwaz",
     "This is the 'fertility' rune. It is named after Ing, the god of the earth, of peace and of the harvest. It "
     "stands for rest, inner growth and a time of gestation, when a seed waits in the ground before it sprouts. A "
     "phase of your life is complete, and you are free to start a fresh one. Pause for now, gather your strength and "
     "care for your home and your family.",
     "",
     "This signifies a period of hard labor and work. You may toil without result and be stuck. Rest "
     "now, and your strength will return."},
    {"Isa",
     "This is the 'ice' rune. It means that everything is still for a while, frozen like a river in winter. Your "
     "plans may be on hold and you may feel blocked or frustrated, but this is a time to wait and not to force. "
     "Postpone big decisions. Look inward and use the stillness to see things clearly. A friendship may cool, or you "
     "may need to be alone for a while. Be patient: the frost always melts as the spring returns, and then you can "
     "move on.",
     "", "There may be some dullness in your life. Plans stall and your feelings grow cold."},
    {"Jera",
     "This rune means the 'harvest'. In other words, you will reap what you have sown. It is the stave of the year "
     "and of the turning seasons, and it promises a reward for the effort you made. Be patient, as good things come "
     "in their own time, and you cannot rush the ripening. Success, peace and plenty are on their way.",
     "", "There may be sudden set backs. Work begun at the wrong time yields a meager harvest."},
    {"Kenaz",
     "This is the 'fire' rune. It stands for the torch that lights the darkness, for knowledge, vision and creative "
     "power. Things that were hidden will become clear to you. It is a good time for arts and crafts, for learning "
     "and for any work of the hands and mind. It also signifies passion and warmth in love; a new relationship may "
     "brighten your days.",
     "It may lead to isolation or information being hidden from you. Your creativity may be blocked "
     "and you may lack vision. A relationship may be cooling or coming to an end. Do not cling to "
     "false hopes; wait for the light to return.",
     kAsReversed},
    {"Laguz",
     "This is the rune of 'intuitive knowledge' or 'water'. It stands for the sea and the lake, for the flow of life "
     "and for the hidden depths of the mind. Trust your own intuition, your dreams and your feelings, as they will "
     "guide you better than reason now. Go with the stream, and do not resist the tides within you. This is a time of "
     "healing and renewal, of imagination and psychic gifts. Pay heed to your inner voice and to the cycles of your "
     "emotions.",
     "This is a period of stagnation. You may feel confused, anxious or cut off from your emotions, and you may make "
     "hasty judgments. Do not trust your fears or your wishful thinking now. Avoid risky choices and do not be swayed "
     "by others. Take time to rest, and let the troubled waters settle.",
     kAsReversed},
    {"Mannaz",
     "This is the 'man' rune, as an individual or as a race. It stands for the self, for humanity and for the bonds "
     "that tie us to other people. You need the help of friends and the wider world, and they rely on yours. Be "
     "honest with yourself, know your strengths and your weaknesses, and join hands with others.",
     "Non one can help you. You may feel alone or let down by friends, and others may seem against "
     "you. Do not deceive yourself; look honestly at your own part in what goes wrong.",
     kAsReversed},
    {"Nauthiz",
     "This is the 'need' rune. It stands for hardship, constraint and all the things you lack. Your wishes may not be "
     "met at once, and delays may follow. Be patient and self-reliant; scarcity teaches you what truly matters. Face "
     "your fears: the friction of want kindles your inner fire.",
     "You may be on the wrong track. You may suffer want or poverty and feel that your needs are not met. Stop, look "
     "at your choices again and ask what you really require.",
     kAsReversed},
    {"Othala",
     "This is the 'inheritance' rune. It stands for the home, the family and all that passes from one generation to "
     "the next: land, property, wisdom and traditions. You may receive a legacy or a gift from your relatives. "
     "Cherish your roots and your heritage, as they give you security, freedom and a sense of belonging.",
     "This may mean some delay in work or unexpected backing out of help. There may be quarrels over a home, a will "
     "or family property, and old customs may hinder you. Do not cling to the past or to prejudice. Look after what "
     "you own, and do not count on any support you have been promised until it arrives.",
     kAsReversed},
    {"Perthro",
     "This means a sudden dash of luck. It is the rune of the lot cup, in which the dice of fate are cast, and it "
     "stands for chance, mystery and the secrets of the Norns. Something hidden may come to light, a surprise gain or "
     "a truth laid bare. Trust the unknown, take a risk, but know that not all lies in your hands. It is also the "
     "stave of birth and the lore of midwives.",
     "When reversed, this rune can mean death. This need not be the end of a life; it may be the closing of a phase "
     "or a bond. Secrets may come out, and luck may fail you. Do not gamble.",
     "When reversed, this rune can mean death. This need not be the end of a life; it may be the closing of a phase or "
     "a bond. Secrets may come out, and luck may fail you. Do not gamble. Abstain."},
    {"Raidho",
     "This rune represents the 'wheel of life'. It stands for the journey, both on the road and within the soul, and "
     "for the rhythm that keeps everything in motion. A trip, a move or a change of views may be near, and it will go "
     "well if you plan it with care. It also means right action: do what is just and honest, and order will then "
     "follow. Walk your path with courage, as every step brings you closer to where you belong.",
     "There may be a delay in your physical or spiritual journey. A trip may be put off, or arrangements may go wrong "
     "at the last moment. You may feel stuck, or that life treats you unfairly. Force nothing; check your plans again "
     "and wait patiently for the road to clear.",
     kAsReversed},
    {"Sowilo",
     "This is the 'sun' rune which indicates victory. It stands for success, health, honor and the power of life. "
     "Your goals are within reach, and your efforts will be rewarded. Its radiance guides you, clears away doubt and "
     "gives you strength. Trust yourself, and press on.",
     "",
     "You may face the wrath of God. False goals may lead you astray; do not listen to flattery or bad "
     "advice."},
    {"Thurisaz",
     "This is also known as the troll or 'thorn' rune. Its name recalls the thurs, the giants of the old tales who "
     "were the wild powers of frost and rock, and the sharp barb that no one will grasp twice. It is also the stave "
     "of Thor, whose great hammer held them at bay. So it stands for raw might that can destroy or defend, depending "
     "on who wields it. You may soon meet such a force: a conflict, a stubborn obstacle or a person who opposes you. "
     "Do not rush at it blindly. Pause, weigh your position and act only when you have thought it all through. "
     "Handled wisely, your strength breaks the barrier and clears the way forward; turned in anger, it wounds you as "
     "well.",
     "When reversed it shows end of good times and beginning of bad ones. You may be in danger or without defense, "
     "and others may act against you out of spite. Avoid quarrels; do not lash out in rage.",
     kAsReversed},
    {"Tiwas",
     "This is the rune of the 'warrior'. It is named after Tyr, the god of law and honor, who gave his "
     "hand to bind the wolf. It stands for courage, justice, leadership and victory in any fair "
     "contest. You will succeed if you stay honest and faithful to your cause. Be ready to make "
     "sacrifices, and lead others by your own example.",
     "Your energy and creative flow may be blocked. You may lack courage or the will to fight for what "
     "is right, and you may feel that you are treated unfairly. Do not think too much; act. In love "
     "there may be quarrels or a parting. Rest, regain your strength and try anew.",
     kAsReversed},
    {"Uruz",
     "The rune represents 'aurochs' or wild bison like animals. This great ox of the old northern forests had a might "
     "that no man could tame. It stands for physical vigor, health, endurance and raw energy. You have the power to "
     "overcome obstacles and shape your life. Vitality and well-being are yours.\r\n"
     "This is the rune of inner strength, harmony and peace. It shows that you can turn your fierce drive into a "
     "force for good, and that a change for the better is near. Seize the chance with courage.",
     "When reversed it indicates ill health. You may feel weak, tired or drained, and your strength "
     "may be turned to the wrong ends. Do not take on more than you can carry now. Look after your "
     "body, rest and eat well. A chance may slip away if you do not act with care and with courage.",
     kAsReversed},
    {"Wunjo",
     "This rune is referred to as the 'wish card' and is the happiness rune. It stands for joy, comfort and pleasure, "
     "for harmony with your family and friends and for success in your work. Your hope may come true, and your "
     "troubles are nearly over. Enjoy this time of fellowship and share your fortune with those around you.",
     "There may be some unhappiness or a third party causing trouble. Someone may come between you and "
     "a friend or a partner. You may feel sad or alone, but do not lose hope; this too shall pass.",
     kAsReversed},
}};

// The highlight of each rune set on the set screen, in RuneSet order.
constexpr std::array<quint32, RuneSetCount> kRuneTypeColours = {
    0x0000FFFFu,            // Gold: yellow
    SystemColourFlag | 17u, // Ice: the colour of disabled (grey) text
    0x0000FF00u,            // Jade: green
    0x000000FFu,            // Spirit: red
    0x00000000u,            // Stone: black
};

// Names in Spread order, shown alongside kSpreadInfo at the same index. Adding a spread means
// adding a name here and an info text below, at the position its enum value takes.
constexpr std::array<const char*, SpreadCount> kSpreadNames = {"Cross", "Diamond", "Fork", "Norn", "Single"};

// Written at the head of a reading after the spread's name. The stones are read in place order: for
// the Cross top, left, centre, right, bottom; for the Diamond top, left, right, bottom; for the Fork
// left, right, below; for the Norn left to right.
constexpr std::array<const char*, SpreadCount> kSpreadInfo = {
    "This spread is used to find the forces acting on your life. It is a very popular and common "
    "spread as it gives a deep insight into your life. The stone at the top shows what aids you, the "
    "stone on the left your past and the stone in the center your present situation. The stone on the "
    "right shows your near future, and the stone at the bottom the obstacles you face. Read them "
    "together to see how the forces of your life meet and act upon you.",
    "This spread is used to understand hidden conflict. The stone at the top shows the problem as you "
    "see it, the stone on the left the hidden root of the trouble and the stone on the right the "
    "people or forces that oppose you. The stone at the bottom shows how the conflict can be "
    "resolved.",
    "This spread is used at a critical decision making point in life. The two stones at the top show "
    "the two paths open to you, the left one and the right one. The stone below them shows the likely "
    "outcome of your choice. Weigh both paths with care before you decide.",
    "The rune on the far left indicates the first Norn, Urd, who stands for the past and the events "
    "that have shaped your situation. The rune in the middle indicates the second Norn, Verdandi, who "
    "stands for the present and what is happening right now. The rune on the far right indicates the "
    "third Norn, Skuld, who stands for the future and what will come if you keep to your present "
    "course.",
    "This spread is used for daily casts. It provides a precise answer to a conflict or problem, and "
    "it gives you a general overview of the day. Ask your question and read the stone.",
};

// The loaded copies of the constant tables, indexed like them (stone rows by StoneTextIndex, sets
// by RuneSet, spreads by Spread). They stay empty, and gRuneTypeColour stays zero, until
// InitRunesReading fills them.
std::array<QString, StoneCount> gRuneName;
std::array<QString, StoneCount> gRuneMeaning;
std::array<QString, StoneCount> gRuneReversed;
// Already resolved: a kAsReversed cell holds its stone's reversed text here, so RuneMerkstave
// never has to look at kStones.
std::array<QString, StoneCount> gRuneMerkstave;
// Zero-initialised so RuneTypeColour reads black for every set before loading. Values follow
// kRuneTypeColours, where the low byte is red, as the 0x000000FF entry for red shows.
std::array<quint32, RuneSetCount> gRuneTypeColour{};
std::array<QString, SpreadCount> gRuneSpreadName;
std::array<QString, SpreadCount> gRuneSpreadInfo;

// The single reading in progress, kept as one struct so ResetRunesState can put every field back
// at once. Setters store what they are given unchecked; callers test values with IsChosenRuneSet,
// IsChosenSpread or IsStoneNumber where that matters.
struct State {
    QString querentName;
    QString birthDate;
    QString question;
    // A RuneSet index, held in 16 bits as the RuneType and SetRuneType signatures use it. The
    // default 0 is the first set in kRuneTypeColours order.
    qint16 runeType = 0;
    qint32 runeSpread = 0;
    // The stone number being looked at, or NoStone. It is a stone number, not a text index, so
    // lookups need StoneTextIndex first.
    qint32 currentStone = NoStone;
    qint32 stoneFacing = Upright;
    // One entry per grid place, value-initialised to zero. ResetRunesState leaves the places at
    // zero; only ClearDrawnStones fills them with NoStone.
    std::array<qint32, GridPlaceCount> drawnStones{};
    bool resultShown = false;
};
// Shared by every getter and setter below. There is no locking, so all callers must be on one
// thread.
State gState;

// The tables are decoded as Latin-1, one byte to one character. Any byte above 0x7F in a table
// text becomes the Latin-1 character of that code. Embedded CR LF pairs, as in the Fehu and Uruz
// meanings, pass through unchanged, the line-break form RunSink::Append takes.
QString Text(const char* s) { return QString::fromLatin1(s); }

// Turns the kAsReversed marker into the reversed text. Example: for Algiz, merkstave is null, so
// the reversed warning about vulnerability is returned. For Gebo, merkstave is its own loneliness
// text and is returned as is. For Blank both are "", giving "".
const char* MerkstaveConstant(const StoneTexts& stone)
{
    return stone.merkstave == kAsReversed ? stone.reversed : stone.merkstave;
}

// Each Load step fills one array from its table and depends on no other step, so their order
// inside InitRunesReading does not matter.
void LoadRuneNames()
{
    for (size_t i = 0; i < kStones.size(); ++i)
        gRuneName[i] = Text(kStones[i].name);
}

void LoadRuneMeanings()
{
    for (size_t i = 0; i < kStones.size(); ++i)
        gRuneMeaning[i] = Text(kStones[i].meaning);
}

void LoadReversedMeanings()
{
    for (size_t i = 0; i < kStones.size(); ++i)
        gRuneReversed[i] = Text(kStones[i].reversed);
}

void LoadMerkstaveMeanings()
{
    for (size_t i = 0; i < kStones.size(); ++i)
        gRuneMerkstave[i] = Text(MerkstaveConstant(kStones[i]));
}

// A plain array copy; the colour values need no conversion to QString.
void LoadRuneTypeColors() { gRuneTypeColour = kRuneTypeColours; }

void LoadSpreadNames()
{
    for (size_t i = 0; i < kSpreadNames.size(); ++i)
        gRuneSpreadName[i] = Text(kSpreadNames[i]);
}

void LoadSpreadInfo()
{
    for (size_t i = 0; i < kSpreadInfo.size(); ++i)
        gRuneSpreadInfo[i] = Text(kSpreadInfo[i]);
}

// Bounds-checked read shared by all public lookups. A negative index or one at or past N gives a
// value-initialised T: an empty QString for texts, 0 for colours. Example: RuneName(-1), which is
// what StoneTextIndex yields for a bad stone number, returns an empty string instead of reading
// outside the array.
template <typename T, size_t N>
T Checked(const std::array<T, N>& table, int index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : T{};
}

} // namespace

// Stone numbers start at 1. Example: 1 and StoneCount are valid; 0 and StoneCount + 1 are not.
bool IsStoneNumber(int stoneNumber) { return stoneNumber >= 1 && stoneNumber <= StoneCount; }
// Maps a stone number to its kStones row. Example: stone 1 gives 0 and stone StoneCount gives
// StoneCount - 1. Any invalid number gives -1, which the Checked lookups turn into an empty
// result.
int StoneTextIndex(int stoneNumber) { return IsStoneNumber(stoneNumber) ? stoneNumber - 1 : -1; }
// Pictures are indexed by the stone number itself, not by the text row. Stone 1 gives picture
// index 1 but text index 0, so the two must not be swapped.
int StonePictureIndex(int stoneNumber) { return IsStoneNumber(stoneNumber) ? stoneNumber : -1; }
// Checks a text row index from 0 to StoneCount - 1, the range StoneTextIndex returns for valid
// stones.
bool IsStoneTextIndex(int index) { return index >= 0 && index < StoneCount; }

bool IsChosenRuneSet(int runeSet) { return runeSet >= 0 && runeSet < RuneSetCount; }
bool IsChosenSpread(int spread) { return spread >= 0 && spread < SpreadCount; }

// Counts the facings a stone has text for, read from the constant table, so it works before
// InitRunesReading. Any stone with a reversed text counts 3. Otherwise it counts 2 with a
// merkstave text and 1 with neither. Examples: Algiz gives 3, Dagaz (no reversed, merkstave of its
// own) gives 2, Blank gives 1, and an invalid stone number gives 0.
int FacingCount(int stoneNumber)
{
    const int i = StoneTextIndex(stoneNumber);
    if (i < 0)
        return 0;
    const StoneTexts& stone = kStones[static_cast<size_t>(i)];
    // A stone with a reversed text counts 3 without looking at merkstave. In the table every such
    // row has kAsReversed or a non-empty merkstave, so its merkstave is never empty.
    if (*stone.reversed != '\0')
        return 3;
    return *MerkstaveConstant(stone) != '\0' ? 2 : 1;
}

// Must run before any RuneName, RuneMeaning, RuneReversed, RuneMerkstave, RuneTypeColour or spread
// lookup, or those return empty or zero. Running it again reloads identical values.
// ResetRunesState does not touch what it loads.
void InitRunesReading()
{
    LoadRuneNames();
    LoadRuneMeanings();
    LoadReversedMeanings();
    LoadMerkstaveMeanings();
    LoadRuneTypeColors();
    LoadSpreadNames();
    LoadSpreadInfo();
}

// Each takes a zero-based table index, not a stone number. Stone-number callers go through
// StoneTextIndex, as RuneFacingText does.
QString RuneName(int index) { return Checked(gRuneName, index); }
QString RuneMeaning(int index) { return Checked(gRuneMeaning, index); }
QString RuneReversed(int index) { return Checked(gRuneReversed, index); }
QString RuneMerkstave(int index) { return Checked(gRuneMerkstave, index); }
quint32 RuneTypeColour(int runeSet) { return Checked(gRuneTypeColour, runeSet); }
QString RuneSpreadName(int spread) { return Checked(gRuneSpreadName, spread); }
QString RuneSpreadInfo(int spread) { return Checked(gRuneSpreadInfo, spread); }

// Picks the loaded text for a stone in one facing. A bad stone number becomes index -1, so every
// case returns empty. Any facing other than Upright, Merkstave or Reversed also returns empty, as
// does a facing the stone lacks, such as Reversed on Gebo.
QString RuneFacingText(int stoneNumber, int facing)
{
    const int i = StoneTextIndex(stoneNumber);
    switch (facing) {
    case Upright: return RuneMeaning(i);
    case Merkstave: return RuneMerkstave(i);
    case Reversed: return RuneReversed(i);
    default: return {};
    }
}

// Reads kStones directly instead of gRuneMeaning, so the upright text is available even before
// InitRunesReading; an invalid stone number gives an empty string.
QString UprightMeaningText(int stoneNumber)
{
    const int i = StoneTextIndex(stoneNumber);
    return i < 0 ? QString() : Text(kStones[static_cast<size_t>(i)].meaning);
}

QString QuerentName() { return gState.querentName; }
void SetQuerentName(const QString& name) { gState.querentName = name; }
QString BirthDate() { return gState.birthDate; }
void SetBirthDate(const QString& birthDate) { gState.birthDate = birthDate; }
QString Question() { return gState.question; }
void SetQuestion(const QString& question) { gState.question = question; }

qint16 RuneType() { return gState.runeType; }
void SetRuneType(qint16 runeSet) { gState.runeType = runeSet; }
qint32 RuneSpread() { return gState.runeSpread; }
void SetRuneSpread(qint32 spread) { gState.runeSpread = spread; }

qint32 CurrentStone() { return gState.currentStone; }
void SetCurrentStone(qint32 stoneNumber) { gState.currentStone = stoneNumber; }
qint32 StoneFacing() { return gState.stoneFacing; }
void SetStoneFacing(qint32 facing) { gState.stoneFacing = facing; }

const std::array<qint32, GridPlaceCount>& DrawnStones() { return gState.drawnStones; }

// A place outside 0 to GridPlaceCount - 1 is ignored silently; the stone number is stored
// unchecked.
void SetDrawnStone(int place, qint32 stoneNumber)
{
    if (place >= 0 && place < GridPlaceCount)
        gState.drawnStones[static_cast<size_t>(place)] = stoneNumber;
}

// Marks every grid place as holding no stone, unlike State{}, which leaves the places at zero.
void ClearDrawnStones() { gState.drawnStones.fill(NoStone); }

bool ResultShown() { return gState.resultShown; }
void SetResultShown(bool shown) { gState.resultShown = shown; }

// Restores every reading field to its State default: empty strings, set and spread 0, NoStone,
// Upright, zeroed places and no result shown. The loaded text tables are left as they are.
void ResetRunesState() { gState = State{}; }

} // namespace runes
