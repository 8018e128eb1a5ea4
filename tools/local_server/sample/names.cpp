/*
 * Turns a seed and a player's number into a first and a last name. Every pair of the two lists has
 * an index; the seed picks where to start, and each number steps on from there by a fixed stride,
 * wrapping at the end. Names are therefore distinct without any record of those already given.
 */
#include "local_server/sample/names.h"

#include "local_server/sample/dice.h"

#include <array>

namespace tessellor {
namespace {

// clang-format off
constexpr std::array FIRST_NAMES = {
    "Aaron", "Abel", "Adrian", "Alden", "Amari", "Andre", "Anton", "Asher", "Barrett", "Beau", "Bennett", "Blake",
    "Bo", "Brandt", "Brice", "Bryson", "Cade", "Caleb", "Callum", "Carter", "Cedric", "Cole", "Colby", "Conrad",
    "Corbin", "Cyrus", "Dalton", "Damon", "Dante", "Darnell", "Davis", "Deacon", "Denzel", "Desmond", "Devin",
    "Dorian", "Drake", "Eli", "Elias", "Emmett", "Everett", "Felix", "Finn", "Garrett", "Gideon", "Grady", "Grant",
    "Hollis", "Hudson", "Isaiah", "Ivan", "Jace", "Jalen", "Jamal", "Jasper", "Javon", "Jonah", "Jude", "Kai",
    "Keenan", "Kellen", "Kendall", "Khalil", "Lamar", "Lance", "Landon", "Levi", "Lionel", "Lucas", "Malik", "Marcus",
    "Mateo", "Micah", "Miles", "Nash", "Nico", "Nolan", "Omar", "Orrin", "Owen", "Pierce", "Quentin", "Quincy",
    "Reese", "Rhett", "Roman", "Rory", "Silas", "Simeon", "Tariq", "Terrell", "Theo", "Tobias", "Trent", "Tyrese",
    "Vance", "Wade", "Warren", "Xavier", "Zane",
};

// An entry repeated in either list would let two combinations yield the same name. Adding or
// removing one changes the number of combinations, and with it the names that a seed gives. The
// file must stay UTF-8 for the "ñ" to survive the conversion to `QString`.
constexpr std::array LAST_NAMES = {
    "Abernathy", "Ackland", "Aldercott", "Amadi", "Applewhite", "Ashgrove", "Atwell", "Bancroft", "Barlowe",
    "Beaumont", "Bellweather", "Birchall", "Blackmore", "Bramlett", "Briarwood", "Brockway", "Burkhalter", "Calloway",
    "Cantrell", "Carmody", "Castellan", "Chadbourne", "Claybrook", "Coldwell", "Corliss", "Crandall", "Cresswell",
    "Dalgren", "Danforth", "Delacroix", "Denholm", "Devereaux", "Dunleavy", "Eastlake", "Eckhart", "Ellery",
    "Emberton", "Fairbanks", "Falkner", "Farrow", "Fenwick", "Fontaine", "Galloway", "Garrity", "Gatlin", "Goodacre",
    "Granger", "Greenhalgh", "Hallam", "Hargrove", "Hartwell", "Hathaway", "Hawthorne", "Holloway", "Huxley",
    "Ibarra", "Inglewood", "Ironside", "Jessup", "Jolivet", "Kalani", "Kavanagh", "Kettering", "Kimbrough",
    "Kingsley", "Kowalczyk", "Lachance", "Langford", "Larkin", "Ledbetter", "Lindqvist", "Lockridge", "Loxley",
    "Maddox", "Mahoe", "Marchetti", "Mayfair", "Merriweather", "Montclair", "Mosgrove", "Navarro", "Nethercott",
    "Northcott", "Nwosu", "O'Dowd", "O'Rourke", "Oakhurst", "Okafor", "Oyelaran", "Pemberton", "Pennington",
    "Petrakis", "Prewitt", "Quarles", "Quintero", "Radcliffe", "Rainsford", "Ravenel", "Redfern", "Renshaw",
    "Ridgeway", "Rockwell", "Rutledge", "Saldaña", "Sandoval", "Satterfield", "Selwyn", "Shackleford", "Sinclair",
    "Southgate", "Stallings", "Stanhope", "Stroud", "Sutcliffe", "Talbot", "Tarrant", "Thackeray", "Thibodeaux",
    "Thornbury", "Tillery", "Tolliver", "Trask", "Tuiasoa", "Underhill", "Upshur", "Valcourt", "Vandermeer", "Varga",
    "Voss", "Wainwright", "Wakefield", "Waverly", "Westlake", "Wetherby", "Whitlock", "Winslade", "Wolcott",
    "Yarbrough", "Yeardley", "Zeller",
};
// clang-format on

constexpr int FIRST_COUNT = static_cast<int>(FIRST_NAMES.size());
constexpr int COMBINATIONS = FIRST_COUNT * static_cast<int>(LAST_NAMES.size());

/// A prime, so that stepping by it visits every combination once.
constexpr int STRIDE = 5347;
// A prime shares a factor with the number of combinations only if it divides it, so this one check
// is enough. The lists now give 100 * 140 = 14,000, which leaves 3,306.
static_assert(COMBINATIONS % STRIDE != 0);

} // namespace

SampleName sampleName(std::uint64_t seed, int number) {
    const int start = Dice(seed, Dice::Purpose::Name).below(COMBINATIONS, 0);
    // From a start of 0, number 1 gives 5347, so first name 47 and last name 53; number 3 gives
    // 16,041, which wraps to 2041. `number` must not be negative, which could make the index
    // negative, and the product overflows an `int` beyond about 400,000.
    const int combination = (start + number * STRIDE) % COMBINATIONS;
    return {FIRST_NAMES[combination % FIRST_COUNT], LAST_NAMES[combination / FIRST_COUNT]};
}

} // namespace tessellor
