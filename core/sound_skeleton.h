#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamsel {

// A skeleton key is cut at this many sounds, as the phonetic keys are.
inline constexpr std::size_t kSoundSkeletonLength = 6;

// A second hearing of a name, for spellings the phonetic key files apart
// although they are heard alike: the consonants as they sound, vowels left
// out but for one that begins a word ("A"), so that a name is heard by its
// frame. How the letters are read:
// - letters of one sound fall together: C K Q, and CH before R or L; B F V
//   PH and the Irish BH MH (Gabriel Gavriel, Stefan Steven, Siobhan
//   Chevonne); S Z, and C before E I Y; J, and G before E I Y; T TH TS TZ
//   as T or S; X as KS;
// - silent: a vowel inside a word, H and W but in SH CH PH TH, the Irish DH
//   and GH and the GH of "Leigh", an H before a word's first vowel (Helena
//   Elena), the W of WR and the G or K of GN KN at a word's start;
// - "sh" (X): SH SCH SZ CZ, CH but before R or L, an S or C before I and a
//   vowel inside a word (Alicia Alisha, Kasia Kasha), and the Irish S before
//   E or I and a vowel at a word's start (Sean Shaun, Siobhan);
// - a J or Y before a word's first vowel is one sound (Jasmin Yasmin), a J
//   between a letter other than D or N and a vowel is the Y of German,
//   Nordic and Slavic spellings (Katja Katya, Freja Freya), the Irish C and
//   the Italian CH before I and a vowel at a word's start are hard (Ciara
//   Kiara Chiara), and an X before a vowel or a KS at a word's start is S
//   (Xenia Ksenia Zenia);
// - the Irish S after a vowel and I, before a consonant, is "sh" (Aisling
//   Ashling), and the G of a closing -ING is not said (Aisling Aislinn);
// - a D or T between N and S is not heard (HeardLetters), and a sound
//   heard twice in a row counts once.
//
// The alternate reading hears as other tongues read some letters: a breath
// left unwritten for the CH and KH of Hebrew, Greek and Slavic spellings
// (Chaim Haim, Christos Hristos, Mikhail Mihail) and for the Spanish J, X
// and G before E or I at a word's start (Javier Xavier, Jimena Ximena), J
// and G before E or I inside a word (Panagiotis Panayiotis); the Arabic TH
// as S (Othman Osman); the Italian C before E or I inside a word as "ch"
// (Francesca Francheska); and as English is mostly said, an R after a vowel
// left unsaid before a consonant (Deirdre Deidre) and a D after N before a
// consonant or at a word's end (Hendrik Henrik, Edmond Edmon). A name the
// alternate reading leaves a single sound keeps its primary skeleton.
enum class SkeletonReading { Primary, Alternate };

std::string SoundSkeletonOf(std::string_view windows1252Text, SkeletonReading reading = SkeletonReading::Primary);

} // namespace tamsel
