/*
 * Codes a text by its sound into two keys, a main and an alternate pronunciation, so that names
 * spelled differently can still meet. The text is folded first; then an encoder walks it from left
 * to right, handing the letter at the current position to its rule. The rule looks at the
 * neighbours, appends to one or both keys and moves the position on, without which the loop would
 * not end. Within a rule the order of tests matters, since special spellings must be caught before
 * general ones. An encoder serves one text, as its keys and position are not reset.
 */
#include "core/double_metaphone.h"

#include "core/sound_folding.h"

#include <initializer_list>

namespace tamsel {
namespace {

using Options = std::initializer_list<std::string_view>;

// One pass over a folded text (capitals A-Z and single blanks), rule by rule
// as Philips published them. Positions before the text read as nothing,
// positions after it as blanks, so that "VAN " also matches at the end.
class MetaphoneEncoder {
public:
    // The length is kept as a signed number because rules look back from the current letter and
    // may compute positions below zero. A W, a K or a "CZ" anywhere marks the whole text as
    // Slavo-Germanic, which changes several rules.
    MetaphoneEncoder(std::string_view word, std::size_t maxLength)
        : word_(word), length_(static_cast<int>(word.size())), last_(length_ - 1), maxLength_(maxLength),
          slavoGermanic_(word.find_first_of("WK") != std::string_view::npos ||
                         word.find("CZ") != std::string_view::npos)
    {
    }

    MetaphoneKeys Encode()
    {
        SkipSilentStart();
        // Goes on until both keys are long enough, because some rules extend just one of them. The
        // other may overshoot meanwhile, and a two-letter code such as "KS" can pass the limit
        // too, so both are cut afterwards.
        while ((primary_.size() < maxLength_ || secondary_.size() < maxLength_) && current_ < length_)
            EncodeLetter();
        if (primary_.size() > maxLength_)
            primary_.resize(maxLength_);
        if (secondary_.size() > maxLength_)
            secondary_.resize(maxLength_);
        return {primary_, secondary_};
    }

private:
    char At(int i) const
    {
        if (i < 0)
            return '\0';
        return i < length_ ? word_[static_cast<std::size_t>(i)] : ' ';
    }

    bool IsVowel(int i) const
    {
        // Positions outside the text count as no vowel, so a final H is not taken to stand before
        // one.
        if (i < 0 || i >= length_)
            return false;
        const char c = word_[static_cast<std::size_t>(i)];
        return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
    }

    bool StringAt(int start, Options options) const
    {
        // Lets rules look back without checking bounds: at position 1, a test at c - 2 simply
        // fails. A negated test then holds.
        if (start < 0)
            return false;
        for (std::string_view option : options) {
            // Options may differ in length; the first that fits whole decides.
            bool equal = true;
            for (std::size_t k = 0; k < option.size() && equal; ++k)
                equal = At(start + static_cast<int>(k)) == option[k];
            if (equal)
                return true;
        }
        return false;
    }

    void Add(std::string_view both)
    {
        primary_ += both;
        secondary_ += both;
    }

    // A blank as the alternate adds nothing to it.
    void Add(std::string_view main, std::string_view alternate)
    {
        // An empty main part leaves the main key alone: Add("", "S") extends the alternate only,
        // so the keys can differ in length.
        primary_ += main;
        if (!alternate.empty() && alternate[0] != ' ')
            secondary_ += alternate;
    }

    // The blank keeps "VANCE" out while "VAN DYKE" matches; "SCH" matches whatever follows.
    bool Germanic() const { return StringAt(0, {"VAN ", "VON ", "SCH"}); }

    void SkipSilentStart()
    {
        // Coding starts at the second letter but at position 1, so rules reserved for position 0
        // don't apply to it. The skipped letter still counts for the Slavo-Germanic mark.
        if (StringAt(0, {"GN", "KN", "PN", "WR", "PS"}))
            current_ = 1;
        if (At(0) == 'X') { // initial X sounds Z, as in "Xavier"
            Add("S");
            current_ = 1;
        }
    }

    // Adds `key` and steps over the letter, and over its double.
    void AddSkippingDouble(std::string_view key, char letter)
    {
        Add(key);
        current_ += At(current_ + 1) == letter ? 2 : 1;
    }

    void EncodeLetter()
    {
        switch (At(current_)) {
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
        case 'Y':
            // Vowels count only at the start, and all sound alike there: "ANN" and "ANNA" both
            // give AN.
            if (current_ == 0)
                Add("A");
            ++current_;
            break;
        case 'B':
            AddSkippingDouble("P", 'B');
            break;
        case 'C':
            EncodeC();
            break;
        case 'D':
            EncodeD();
            break;
        case 'F':
            AddSkippingDouble("F", 'F');
            break;
        case 'G':
            EncodeG();
            break;
        case 'H':
            EncodeH();
            break;
        case 'J':
            EncodeJ();
            break;
        case 'K':
            AddSkippingDouble("K", 'K');
            break;
        case 'L':
            EncodeL();
            break;
        case 'M':
            EncodeM();
            break;
        case 'N':
            AddSkippingDouble("N", 'N');
            break;
        case 'P':
            EncodeP();
            break;
        case 'Q':
            AddSkippingDouble("K", 'Q');
            break;
        case 'R':
            EncodeR();
            break;
        case 'S':
            EncodeS();
            break;
        case 'T':
            EncodeT();
            break;
        case 'V':
            AddSkippingDouble("F", 'V');
            break;
        case 'W':
            EncodeW();
            break;
        case 'X':
            EncodeX();
            break;
        case 'Z':
            EncodeZ();
            break;
        // Blanks between words come here; they add no code but must be stepped over.
        default:
            ++current_;
            break;
        }
    }

    void EncodeC()
    {
        const int c = current_;
        // Germanic "-ach-" as in "bacher", "macher"
        if (c > 1 && !IsVowel(c - 2) && StringAt(c - 1, {"ACH"}) && At(c + 2) != 'I' &&
            (At(c + 2) != 'E' || StringAt(c - 2, {"BACHER", "MACHER"}))) {
            // In "BACHER" the C is at 2, "ACH" starts at 1 and the B at 0 is no vowel. The E after
            // "ACH" would rule it out, had the word not been listed.
            Add("K");
            current_ += 2;
            return;
        }
        if (c == 0 && StringAt(c, {"CAESAR"})) {
            Add("S");
            current_ += 2;
            return;
        }
        if (StringAt(c, {"CHIA"})) { // "chianti"
            Add("K");
            current_ += 2;
            return;
        }
        // EncodeCH only adds codes, so the step over both letters is made here, whichever way it
        // returns.
        if (StringAt(c, {"CH"})) {
            EncodeCH();
            current_ += 2;
            return;
        }
        if (StringAt(c, {"CZ"}) && !StringAt(c - 2, {"WICZ"})) { // "czerny"
            Add("S", "X");
            current_ += 2;
            return;
        }
        if (StringAt(c + 1, {"CIA"})) { // "focaccia"
            Add("X");
            current_ += 3;
            return;
        }
        // The exception matters before I, E or H: "MCCEE" falls through to K and then codes its
        // second C as S, where EncodeCC would give one X.
        if (StringAt(c, {"CC"}) && !(c == 1 && At(0) == 'M')) { // not "McClellan"
            EncodeCC();
            return;
        }
        if (StringAt(c, {"CK", "CG", "CQ"})) {
            Add("K");
            current_ += 2;
            return;
        }
        if (StringAt(c, {"CI", "CE", "CY"})) {
            if (StringAt(c, {"CIO", "CIE", "CIA"})) // Italian against English
                Add("S", "X");
            else
                Add("S");
            current_ += 2;
            return;
        }
        // A hard C. Across a blank it absorbs the next letter too: "MAC GREGOR" gets a single K
        // for the C, the blank and the G.
        Add("K");
        if (StringAt(c + 1, {" C", " Q", " G"})) // "Mac Caffrey", "Mac Gregor"
            current_ += 3;
        else if (StringAt(c + 1, {"C", "K", "Q"}) && !StringAt(c + 1, {"CE", "CI"}))
            current_ += 2;
        else
            current_ += 1;
    }

    void EncodeCH()
    {
        const int c = current_;
        if (c > 0 && StringAt(c, {"CHAE"})) { // "Michael"
            Add("K", "X");
            return;
        }
        // Greek roots: "chemistry", "chorus", but not "chore"
        if (c == 0 && (StringAt(c + 1, {"HARAC", "HARIS"}) || StringAt(c + 1, {"HOR", "HYM", "HIA", "HEM"})) &&
            !StringAt(0, {"CHORE"})) {
            Add("K");
            return;
        }
        // Germanic, Greek or otherwise a "kh" sound: "architect", "orchestra",
        // "wachtler", "wechsler", but not "tichner"
        if (Germanic() || StringAt(c - 2, {"ORCHES", "ARCHIT", "ORCHID"}) || StringAt(c + 2, {"T", "S"}) ||
            ((StringAt(c - 1, {"A", "O", "U", "E"}) || c == 0) &&
             StringAt(c + 2, {"L", "R", "N", "M", "B", "H", "F", "V", "W", " "}))) {
            Add("K");
            return;
        }
        // The usual "ch" remains: "CHARLES" starts with X, while "RICHARD" gets X with K as the
        // alternate.
        if (c == 0)
            Add("X");
        else if (StringAt(0, {"MC"})) // "McHugh"
            Add("K");
        else
            Add("X", "K");
    }

    void EncodeCC()
    {
        const int c = current_;
        // "bellocchio" but not "bacchus"
        if (StringAt(c + 2, {"I", "E", "H"}) && !StringAt(c + 2, {"HU"})) {
            if ((c == 1 && At(c - 1) == 'A') || StringAt(c - 1, {"UCCEE", "UCCES"})) // "accident", "succeed"
                Add("KS");
            else // "bacci", "bertucci"
                Add("X");
            // Passes both Cs and the I, E or H that decided the case.
            current_ += 3;
            return;
        }
        Add("K"); // Pierce's rule
        current_ += 2;
    }

    void EncodeD()
    {
        const int c = current_;
        if (StringAt(c, {"DG"})) {
            if (StringAt(c + 2, {"I", "E", "Y"})) { // "edge"
                Add("J");
                current_ += 3;
            } else { // "edgar"
                // This code covers the G as well, so the step of two must not leave it to be coded
                // again.
                Add("TK");
                current_ += 2;
            }
            return;
        }
        Add("T");
        // "DT" is one sound, so "SCHMIDT" and "SCHMID" get the same keys.
        current_ += StringAt(c, {"DT", "DD"}) ? 2 : 1;
    }

    void EncodeG()
    {
        const int c = current_;
        if (At(c + 1) == 'H') {
            EncodeGH();
            return;
        }
        // A Slavo-Germanic word keeps the G in both keys: "WAGNER" has a W and gets KN, while
        // "AGNES" gets KN with N as the alternate.
        if (At(c + 1) == 'N') {
            if (c == 1 && IsVowel(0) && !slavoGermanic_)
                Add("KN", "N");
            else if (!StringAt(c + 2, {"EY"}) && At(c + 1) != 'Y' && !slavoGermanic_) // not "cagney"
                Add("N", "KN");
            else
                Add("KN");
            current_ += 2;
            return;
        }
        if (StringAt(c + 1, {"LI"}) && !slavoGermanic_) { // "tagliaro"
            Add("KL", "L");
            current_ += 2;
            return;
        }
        // -ges-, -gep-, -gel-, -gie- at the start
        if (c == 0 &&
            (At(c + 1) == 'Y' || StringAt(c + 1, {"ES", "EP", "EB", "EL", "EY", "IB", "IL", "IN", "IE", "EI", "ER"}))) {
            // The spelling doesn't tell a hard G from a soft one, so both are kept: "GERALD"
            // starts with K in the main key and J in the alternate.
            Add("K", "J");
            current_ += 2;
            return;
        }
        // -ger-, -gy-
        if ((StringAt(c + 1, {"ER"}) || At(c + 1) == 'Y') && !StringAt(0, {"DANGER", "RANGER", "MANGER"}) &&
            !StringAt(c - 1, {"E", "I"}) && !StringAt(c - 1, {"RGY", "OGY"})) {
            // Here the hard sound leads, as in "BERGER". The listed words, such as "DANGER", fall
            // through to the next test, where J leads and K is the alternate.
            Add("K", "J");
            current_ += 2;
            return;
        }
        // Italian, as in "biaggi"
        if (StringAt(c + 1, {"E", "I", "Y"}) || StringAt(c - 1, {"AGGI", "OGGI"})) {
            if (Germanic() || StringAt(c + 1, {"ET"}))
                Add("K");
            else if (StringAt(c + 1, {"IER "})) // always soft in a French ending
                Add("J");
            else
                Add("J", "K");
            current_ += 2;
            return;
        }
        AddSkippingDouble("K", 'G');
    }

    void EncodeGH()
    {
        const int c = current_;
        current_ += 2;
        if (c > 0 && !IsVowel(c - 1)) {
            Add("K");
            return;
        }
        if (c == 0) { // "ghislane", "ghiradelli"
            Add(At(c + 2) == 'I' ? "J" : "K");
            return;
        }
        // Parker's rule: silent as in "hugh", "bough", "broughton"
        if ((c > 1 && StringAt(c - 2, {"B", "H", "D"})) || (c > 2 && StringAt(c - 3, {"B", "H", "D"})) ||
            (c > 3 && StringAt(c - 4, {"B", "H"})))
            return;
        // "laugh", "McLaughlin", "cough", "rough", "tough"
        if (c > 2 && At(c - 1) == 'U' && StringAt(c - 3, {"C", "G", "L", "R", "T"}))
            Add("F");
        else if (c > 0 && At(c - 1) != 'I')
            Add("K");
    }

    void EncodeH()
    {
        // Kept only when first or between vowels, and before a vowel.
        if ((current_ == 0 || IsVowel(current_ - 1)) && IsVowel(current_ + 1)) {
            Add("H");
            // The vowel is passed too, as it would add no code. In "JOHN" the H stands before N
            // and is dropped.
            current_ += 2;
        } else {
            current_ += 1;
        }
    }

    void EncodeJ()
    {
        const int c = current_;
        // "JOSE" by itself gives H, because position 4 reads as a blank at the end. "JOSEPH" has a
        // P there and gets J with H as the alternate.
        if (StringAt(c, {"JOSE"}) || StringAt(0, {"SAN "})) { // Spanish: "Jose", "San Jacinto"
            if ((c == 0 && At(c + 4) == ' ') || StringAt(0, {"SAN "}))
                Add("H");
            else
                Add("J", "H");
            current_ += 1;
            return;
        }
        // A first Y is coded A like other vowels, so the alternate A lets "JAN" (JN, AN) meet
        // "YAN" (AN).
        if (c == 0)
            Add("J", "A"); // "Yankelovich" and "Jankelowicz"
        else if (IsVowel(c - 1) && !slavoGermanic_ && (At(c + 1) == 'A' || At(c + 1) == 'O')) // "bajador"
            Add("J", "H");
        else if (c == last_)
            Add("J", " ");
        else if (!StringAt(c + 1, {"L", "T", "K", "S", "N", "M", "B", "Z"}) && !StringAt(c - 1, {"S", "K", "L"}))
            Add("J");
        // A J inside a word before N, for instance, gets no code but must still be stepped over.
        current_ += At(c + 1) == 'J' ? 2 : 1;
    }

    void EncodeL()
    {
        const int c = current_;
        if (At(c + 1) != 'L') {
            Add("L");
            current_ += 1;
            return;
        }
        // "LL" counts once. In the Spanish endings the alternate leaves it out: "CABRILLO" has its
        // first L at 5, which is length 8 less 3, and gives KPRL and KPR.
        current_ += 2;
        // Spanish, as in "cabrillo", "gallegos"
        if ((c == length_ - 3 && StringAt(c - 1, {"ILLO", "ILLA", "ALLE"})) ||
            ((StringAt(last_ - 1, {"AS", "OS"}) || StringAt(last_, {"A", "O"})) && StringAt(c - 1, {"ALLE"})))
            Add("L", " ");
        else
            Add("L");
    }

    void EncodeM()
    {
        const int c = current_;
        // "dumb", "thumb"
        const bool silentB = StringAt(c - 1, {"UMB"}) && (c + 1 == last_ || StringAt(c + 2, {"ER"}));
        // Stepping over the B is what silences it: "THUMB" ends in M, while "COLUMBA" goes on to
        // code its B.
        current_ += (silentB || At(c + 1) == 'M') ? 2 : 1;
        Add("M");
    }

    void EncodeP()
    {
        const int c = current_;
        if (At(c + 1) == 'H') {
            Add("F");
            current_ += 2;
            return;
        }
        // B is coded P as well, so "PB" would otherwise add P twice.
        current_ += StringAt(c + 1, {"P", "B"}) ? 2 : 1; // "campbell", "raspberry"
        Add("P");
    }

    void EncodeR()
    {
        // A silent final R goes to the alternate only: "ROGIER" gives RJ and RJR.
        const int c = current_;
        // French, as in "rogier", but not "hochmeier"
        if (c == last_ && !slavoGermanic_ && StringAt(c - 2, {"IE"}) && !StringAt(c - 4, {"ME", "MA"}))
            Add("", "R");
        else
            Add("R");
        current_ += At(c + 1) == 'R' ? 2 : 1;
    }

    void EncodeS()
    {
        const int c = current_;
        // The S is silent here, and the L after it is coded next.
        if (StringAt(c - 1, {"ISL", "YSL"})) { // "island", "isle", "carlisle"
            current_ += 1;
            return;
        }
        if (c == 0 && StringAt(c, {"SUGAR"})) {
            Add("X", "S");
            current_ += 1;
            return;
        }
        if (StringAt(c, {"SH"})) {
            Add(StringAt(c + 1, {"HEIM", "HOEK", "HOLM", "HOLZ"}) ? "S" : "X"); // Germanic
            current_ += 2;
            return;
        }
        if (StringAt(c, {"SIO", "SIA"}) || StringAt(c, {"SIAN"})) { // Italian and Armenian
            // Words marked Slavo-Germanic keep the plain S; "ASIA" is not, and gives AS and AX.
            if (slavoGermanic_)
                Add("S");
            else
                Add("S", "X");
            current_ += 3;
            return;
        }
        // "smith" matches "schmidt", "snider" "schneider"; Slavic -sz-
        if ((c == 0 && StringAt(c + 1, {"M", "N", "L", "W"})) || StringAt(c + 1, {"Z"})) {
            Add("S", "X");
            current_ += StringAt(c + 1, {"Z"}) ? 2 : 1;
            return;
        }
        if (StringAt(c, {"SC"})) {
            EncodeSC();
            return;
        }
        // The silent French S stays in the alternate, so a spelling that sounds it can still
        // match.
        if (c == last_ && StringAt(c - 2, {"AI", "OI"})) // French: "resnais", "artois"
            Add("", "S");
        else
            Add("S");
        current_ += StringAt(c + 1, {"S", "Z"}) ? 2 : 1;
    }

    void EncodeSC()
    {
        const int c = current_;
        // Passes "SCH", or "SC" and the letter after it, which gets no code of its own. The tests
        // below therefore look from c.
        current_ += 3;
        if (At(c + 2) == 'H') {                                          // Schlesinger's rule
            if (StringAt(c + 3, {"OO", "ER", "EN", "UY", "ED", "EM"})) { // Dutch: "school", "schooner"
                if (StringAt(c + 3, {"ER", "EN"}))                       // "schermerhorn", "schenker"
                    Add("X", "SK");
                else
                    Add("SK");
            } else if (c == 0 && !IsVowel(3) && At(3) != 'W') {
                // "SCHMIDT" comes here, with M at position 3. "SCHWARTZ" is kept out by its W and
                // gets X in both keys.
                Add("X", "S");
            } else {
                Add("X");
            }
            return;
        }
        if (StringAt(c + 2, {"I", "E", "Y"}))
            Add("S");
        else
            Add("SK");
    }

    void EncodeT()
    {
        const int c = current_;
        if (StringAt(c, {"TION"})) {
            Add("X");
            current_ += 3;
            return;
        }
        // "TCH" must be taken whole: in "MITCHELL" the T would otherwise add a code of its own
        // before the "CH".
        if (StringAt(c, {"TIA", "TCH"})) {
            Add("X");
            current_ += 3;
            return;
        }
        if (StringAt(c, {"TH"}) || StringAt(c, {"TTH"})) {
            if (StringAt(c + 2, {"OM", "AM"}) || Germanic()) // "thomas", "thames"
                Add("T");
            else
                Add("0", "T");
            // The main code above is the digit zero, the Metaphone sign for "th". With "TTH" this
            // step lands on the H, which adds nothing after a consonant.
            current_ += 2;
            return;
        }
        current_ += StringAt(c + 1, {"T", "D"}) ? 2 : 1;
        Add("T");
    }

    void EncodeW()
    {
        const int c = current_;
        if (StringAt(c, {"WR"})) {
            Add("R");
            current_ += 2;
            return;
        }
        // There is no return after this block: the W is coded as a first letter, and the tests
        // below still decide on endings and on the step.
        if (c == 0 && (IsVowel(c + 1) || StringAt(c, {"WH"}))) {
            if (IsVowel(c + 1)) // "Wasserman" matches "Vasserman"
                Add("A", "F");
            else // "Uomo" matches "Womo"
                Add("A");
        }
        // "Arnow" matches "Arnoff"
        if ((c == last_ && IsVowel(c - 1)) || StringAt(c - 1, {"EWSKI", "EWSKY", "OWSKI", "OWSKY"}) ||
            StringAt(0, {"SCH"})) {
            // "ARNOW" gives ARN and ARNF, and the alternate equals the key of "ARNOFF".
            Add("", "F");
            current_ += 1;
            return;
        }
        if (StringAt(c, {"WICZ", "WITZ"})) { // Polish: "filipowicz"
            // Codes the whole ending at once, so C, T and Z don't reach their own rules.
            Add("TS", "FX");
            current_ += 4;
            return;
        }
        current_ += 1;
    }

    void EncodeX()
    {
        // An X at the very start doesn't get here, as SkipSilentStart has coded it. "BREAUX" gives
        // PR, its final X being silent.
        const int c = current_;
        // French, as in "breaux"
        if (!(c == last_ && (StringAt(c - 3, {"IAU", "EAU"}) || StringAt(c - 2, {"AU", "OU"}))))
            Add("KS");
        current_ += StringAt(c + 1, {"C", "X"}) ? 2 : 1;
    }

    void EncodeZ()
    {
        const int c = current_;
        if (At(c + 1) == 'H') { // Chinese pinyin, as in "zhao"
            Add("J");
            current_ += 2;
            return;
        }
        // The alternate TS is for a Z that may sound "ts": "KUNZ" gives KNS and KNTS. After a T,
        // as in "KATZ", the T is already coded and S is enough.
        if (StringAt(c + 1, {"ZO", "ZI", "ZA"}) || (slavoGermanic_ && c > 0 && At(c - 1) != 'T'))
            Add("S", "TS");
        else
            Add("S");
        current_ += At(c + 1) == 'Z' ? 2 : 1;
    }

    std::string_view word_;
    int length_;
    // Initialised from length_, so it must stay declared after it; it is -1 for an empty text.
    int last_;
    std::size_t maxLength_;
    bool slavoGermanic_;
    // Can end beyond length_, since a step of two or three may pass the end.
    int current_ = 0;
    std::string primary_;
    std::string secondary_;
};

} // namespace

// With room for three codes, "SMITH" gives SM0 and XMT and "SCHMIDT" gives XMT and SMT, so they
// meet in XMT across main and alternate. A text that folds to nothing gives two empty keys.
MetaphoneKeys DoubleMetaphone(std::string_view windows1252Text, std::size_t maxLength)
{
    // Kept in a named string because the encoder holds only a view of it.
    const std::string folded = FoldForSound(windows1252Text);
    return MetaphoneEncoder(folded, maxLength).Encode();
}

} // namespace tamsel
