#include "TextChecks.h"

#include "runes/RuneTables.h"
#include "runictarot/SignTable.h"
#include "tarot/CardTable.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace testing {

namespace {

// Whole words, any case. "stands for" passes: it is how a rune's meaning is told ("It stands for the
// dawn"), not where something stands.
const char* const kPictureWords[] = {
    R"(\bfigures?\b)",
    R"(\bholds\b)",
    R"(\bholding\b)",
    R"(\bheld (out|up|high)\b)",
    R"(\bstands\b(?! for\b))",
    R"(\bstanding\b)",
    R"(\bseated\b)",
    R"(\bsits\b)",
    R"(\bsitting\b)",
    R"(\bkneel(s|ing)?\b)",
    R"(\brides\b)",
    R"(\briding\b)",
    R"(\bbehind (you|him|her|them)\b)",
    R"(\bin (his|her|their) hands?\b)",
    R"(\bin front of\b)",
    R"(\bpictur(e|es|ed)\b)",
    R"(\bdepict)",
    R"(\bimages?\b)",
    R"(\bthe scene\b)",
    R"(\b(on|in) the card\b)",
    R"(\b(is|are) shown\b)",
    R"(\bhere\b)",
    R"(\bblindfold)",
    R"(\bfrom the clouds?\b)",
    R"(\bhorizon\b)",
    R"(\bgaz(e|es|ing)\b)",
    R"(\bbackground\b)",
    R"(\blandscape\b)",
};


// Whole words, any case, in the forms that differ from American spelling.
const char* const kBritishForms[] = {
    // -our
    R"(\b(colour|favour|honour|labour|behaviour|neighbour|humour|harbour|rumour|valour|vigour|savour)\w*)",
    R"(\b(endeavour|armour|odour|splendour|fervour|clamour|parlour|rancour|saviour|flavour|vapour|candour)\w*)",
    // -ise, -isation (the verbs that end so in both, like surprise, advise or promise, are not listed)
    R"(\b(organ|real|recogn|apolog|ideal|emphas|critic|sympath|energ|harmon|priorit|visual|symbol|util|minim)"
    R"(|maxim|final|personal|special|stabil|summar|memor|mobil|material|capital|categor|author|character)"
    R"(|civil|custom|neutral|normal|optim|patron|public|scrutin|agon|jeopard|antagon|tantal|moral|immortal)"
    R"(|galvan|fertil|familiar|theor|romantic|trivial|legitim|sensit|steril|synchron|terror|modern|local)"
    R"(|global|item|mesmer|ostrac|penal|polar|rational|standard|subsid|monopol|mechan|marginal|equal|dramat)"
    R"(|central|crystall|commercial|colon|brutal|actual|human|evangel|fantas|general|hypnot|idol|legal)"
    R"(|liberal|magnet|natural|vandal|vocal|verbal|satir|victim)is(e|ed|es|ing|ation|ations)\b)",
    // -yse ("analyses" is also the plural of "analysis" and passes)
    R"(\b(anal|paral|catal|dial)(yse|ysed|ysing)\b)",
    // -re
    R"(\b(centre|metre|theatre|fibre|sombre|spectre|lustre|calibre|meagre|sabre|litre|sceptre|manoeuvre|mitre)[sd]?\b)",
    R"(\bgrey\w*)",
    R"(\bpractis(e|es|ed|ing)\b)",
    R"(\b(defence|offence|pretence|licence)s?\b)",
    R"(\b(fulfil|fulfils|fulfilment|enrol|enrols|enrolment|instil|instils|distil|distils)\b)",
    R"(\b(skilful|wilful|instalment)\w*)",
    // a doubled l before -ed, -ing, -er, -or ("cancellation", "totally" and "equally" are American too)
    R"(\b(travell|cancell|labell|levell|modell|fuell|quarrell|signall|counsell|channell|diall|equall|totall))"
    R"((ed|ing|er|ers|or|ors)\b)",
    R"(\b(rivall|marshall|shovell|tunnell|grovell|revell|unravell|dishevell|panell|pencill|libell|jewell))"
    R"((ed|ing|er|ers|ery|ous)\b)",
    R"(\b(marvellous|woollen|tranquillity)\b)",
    R"(\b(programme|catalogue|analogue|mould|smoulder|plough|moult|sceptic|ageing|judgement|acknowledgement)\w*)",
    R"(\b(learnt|spelt|dreamt|spoilt|leant)\b)",
    R"(\b(whilst|amongst|towards|inwards|outwards|upwards|downwards|backwards|forwards|afterwards|onwards)\b)",
    R"(\b(cheque|tyre|kerb|aluminium|storey|draught|pyjamas|sulphur|aeroplane|cosy|speciality|focuss|benefitt)\w*)",
    R"(\b(foetus|paediatric|encyclopaedia|mediaeval|anaesthe|haemo|oestrogen|orientated)\w*)",
};

// The stock turns named when the texts were last read in a row: each stands in for saying what the card
// or the stone itself means.
const char* const kStockTurns[] = {
    // the other reading tacked on: "Beware the opposite trap as well", "The opposite can happen too",
    // "... is the opposite danger"
    R"(\bthe opposite\b)",
    // the card or its reversal spoken of in place of the querent: "The kinder side of this reversal",
    // "the other face of this card" (a given opening, "This card signifies ...", tells what the card means)
    R"(\bthis reversal\b)",
    R"(\bthe (other|kinder|darker|brighter) (face|side) of\b)",
    // a sentence offering the other reading ("Or ..."), or hedging ("Perhaps ...")
    R"((^|[.?!] )(or|perhaps)\b)",
    // the other reading in other words: "A lack of discipline can be the trouble too", "Giving too much can
    // drain you as well", "Beware, too, of a trickster" (a "too" that closes no clause, as in "may lean on
    // you too heavily", and "be kind as well as clever" pass), "On the other hand, fear may stop you", "Too
    // much aggression is one danger; handing control to others is the other", "Do not be foolish, but do
    // not be frozen either"
    R"(\b(can|could|may|might|beware)\b[^.;:?!]*\b(too|as well)(?=[,.;:?!]))",
    R"(\bon the other hand\b)",
    R"(\b(is|are) one (danger|trap|risk|extreme)\b)",
    R"(\beither\.)",
};

// The moulds the court cards' texts fell into, read sixteen in a row.
const char* const kCourtFormulas[] = {
    // a helper sketched by one formula: "A kind, wise man may offer help", "A domineering woman may ..."
    R"(\ban? ([a-z-]+,? )*(man|woman|person|newcomer|professional)\b[^.]* may\b)",
    // the same formula on any noun at a sentence's opening: "A restless lover may not stay"
    R"((^|[.?!;:] )an? ([a-z-]+,? ){1,4}may\b)",
    // and on no noun at all: "Someone near you may be rude and pushy"
    R"((^|[.?!;:] )(someone|somebody)\b[^.?!;:]* may\b)",
};
const char* const kCourtReversalFormulas[] = {
    // a reversal opening on a pair of faults: "Greed or stubbornness may take over"
    R"(^([a-z-]+,? ){0,3}or\b)",
};

// Any case. A pattern that does not compile would let every text pass, so it stops the test at once.
template <size_t N>
QList<QRegularExpression> Compile(const char* const (&sources)[N])
{
    QList<QRegularExpression> list;
    for (const char* p : sources) {
        list.append(QRegularExpression(QString::fromLatin1(p), QRegularExpression::CaseInsensitiveOption));
        if (!list.last().isValid())
            qFatal("text check pattern %s: %s", p, qPrintable(list.last().errorString()));
    }
    return list;
}

QString FirstMatch(const QList<QRegularExpression>& patterns, const QString& text)
{
    for (const QRegularExpression& pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (match.hasMatch())
            return match.captured(0);
    }
    return {};
}

} // namespace

QString BritishSpellingIn(const QString& text)
{
    static const QList<QRegularExpression> patterns = Compile(kBritishForms);
    return FirstMatch(patterns, text);
}

QString PictureWordIn(const QString& text)
{
    static const QList<QRegularExpression> patterns = Compile(kPictureWords);
    return FirstMatch(patterns, text);
}

QString StockTurnIn(const QString& text)
{
    static const QList<QRegularExpression> patterns = Compile(kStockTurns);
    return FirstMatch(patterns, text);
}

QString CourtFormulaIn(const QString& text, bool reversed)
{
    static const QList<QRegularExpression> patterns = Compile(kCourtFormulas);
    static const QList<QRegularExpression> reversal = Compile(kCourtReversalFormulas);
    const QString found = FirstMatch(patterns, text);
    return found.isEmpty() && reversed ? FirstMatch(reversal, text) : found;
}

namespace {

// The words a text may say as often as it needs: they carry its grammar, not its matter. Reflexives are
// not among them: "yourself" bears the stress of the advice it closes ("Trust yourself"), and said twice
// in one text it reads as the repeat it is.
const QSet<QString>& FunctionWords()
{
    static const QSet<QString> words = [] {
        const char* const list =
            // articles, determiners and quantifiers
            "a an the this that these those all any each every some both either neither no other others another such "
            "own same few less least more most much many one ones "
            // personal, possessive, relative and indefinite pronouns
            "i me my mine you your yours he him his she her hers it its we us our ours they them their theirs "
            "who whom whose which what whatever whoever someone somebody something anyone anybody anything "
            "everyone everybody everything nothing nobody none "
            // auxiliaries and modals
            "be am is are was were been being have has had having do does did done doing will would shall "
            "should may might must can could "
            // prepositions
            "of in on at to for from by with without about into onto out over under up down off through "
            "between among around after before against along across behind beyond upon within toward like "
            // conjunctions and connectives
            "and or but nor so yet if then than as because while when whenever where wherever until unless "
            "though although whether "
            // negation, and the adverbs of degree, focus and time that lean on another word
            "not too also only just even still now very there here how why";
        QSet<QString> set;
        for (const QString& w : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            set.insert(w);
        return set;
    }();
    return words;
}

struct Word {
    QString text;
    qsizetype at;
};

QList<Word> WordsOf(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("[a-z]+"));
    QList<Word> words;
    const QString lower = text.toLower();
    for (auto it = letters.globalMatch(lower); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The "s" of a possessive or a stray letter is no word of its own.
        if (m.capturedLength() > 1)
            words.append({m.captured(0), m.capturedStart()});
    }
    return words;
}

} // namespace

QString RepeatedWordIn(const QString& text, const QStringList& given)
{
    QList<bool> fixed(text.size(), false);
    for (const QString& part : given) {
        const qsizetype at = text.indexOf(part);
        for (qsizetype i = at; at >= 0 && i < at + part.size(); ++i)
            fixed[i] = true;
    }
    const QList<Word> words = WordsOf(text);
    QSet<QString> present;
    for (const Word& w : words)
        present.insert(w.text);
    // "news" is no plural of "new".
    auto stem = [&](const QString& w) {
        if (w == QLatin1String("news"))
            return w;
        for (const QLatin1String ending : {QLatin1String("s"), QLatin1String("es")}) {
            const QString bare = w.chopped(std::min(ending.size(), w.size()));
            if (w.endsWith(ending) && bare.size() > 2 && present.contains(bare))
                return bare;
        }
        return w;
    };
    QHash<QString, int> all, outsideGiven;
    QStringList order;
    for (const Word& w : words) {
        if (FunctionWords().contains(w.text))
            continue;
        const QString key = stem(w.text);
        if (!all.contains(key))
            order.append(key);
        ++all[key];
        if (!fixed[w.at])
            ++outsideGiven[key];
    }
    for (const QString& key : order) {
        if (all.value(key) > 1 && outsideGiven.value(key) > 0)
            return key;
    }
    return {};
}

QList<Interpretation> AllInterpretations()
{
    runes::InitRunesReading(); // the reversed and merkstave tables are filled at start-up

    QList<Interpretation> all;
    QSet<QString> seen;
    auto add = [&](const QString& where, const QString& text) {
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            all.append({where, text});
        }
    };
    for (int n = 0; n < tarot::CardCount; ++n) {
        add(tarot::CardTitle(n) + QStringLiteral(" upright"), tarot::CardUprightText(n));
        add(tarot::CardTitle(n) + QStringLiteral(" reversed"), tarot::CardReversedText(n));
    }
    for (int i = 0; i < runes::StoneCount; ++i) {
        const QString rune = QStringLiteral("rune ") + runes::RuneName(i);
        add(rune + QStringLiteral(" upright"), runes::RuneMeaning(i));
        add(rune + QStringLiteral(" reversed"), runes::RuneReversed(i));
        add(rune + QStringLiteral(" merkstave"), runes::RuneMerkstave(i));
    }
    for (const runictarot::SignRow& row : runictarot::signTable()) {
        const QString sign = QStringLiteral("runic tarot ") + QString::fromLatin1(row.sign);
        add(sign + QStringLiteral(" rune"), runictarot::resolveText(row.runeText));
        add(sign + QStringLiteral(" card"), runictarot::resolveText(row.cardText));
    }
    for (const runictarot::PlanetRow& row : runictarot::planetTable()) {
        const QString planet = QStringLiteral("runic tarot ") + QString::fromLatin1(row.key);
        add(planet + QStringLiteral(" rune"), runictarot::resolveText(row.runeText));
        add(planet + QStringLiteral(" card"), runictarot::resolveText(row.cardText));
    }
    return all;
}

QStringList OtherTextsWith(const QString& phrase, const QString& own)
{
    QStringList found;
    for (const Interpretation& i : AllInterpretations()) {
        if (i.text != own && !i.text.startsWith(own) && i.text.contains(phrase))
            found.append(i.where);
    }
    return found;
}

bool IsPinPhrase(const QString& phrase)
{
    return phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3;
}

} // namespace testing
