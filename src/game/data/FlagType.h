/*
 * Numbers the countries whose flags can be listed, and sets the enum's limit for code that walks
 * or names its values. FlagDataCollection matches the keys of its table to these names, so a
 * renamed member needs the same change in the table. The limit is taken from the last member and
 * has to move with it.
 */
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

/// The countries that have a flag, in the order of their two-letter codes.
// clang-format off
enum class FlagType : std::uint8_t {
    // Andorra is 0, so it is also what a value-initialised FlagType holds, as in a fresh RawFlag.
    Andorra, UnitedArabEmirates, Afghanistan, AntiguaAndBarbuda, Albania, Armenia, Angola, Argentina, Austria,
    Australia, Azerbaijan, BosniaAndHerzegovina, Barbados, Bangladesh, Belgium, BurkinaFaso, Bulgaria, Bahrain, Burundi,
    Benin, BruneiDarussalam, Bolivia, Brazil, Bahamas, Bhutan, Botswana, Belarus, Belize, Canada, DRCongo,
    CentralAfricanRepublic, Congo, Switzerland, IvoryCoast, Chile, Cameroon, China, Colombia, CostaRica, Cuba,
    // The codes decide the places, not the English names: Germany is DE and so comes before
    // Djibouti, DJ, while Algeria is DZ and follows the Dominican Republic, DO.
    CaboVerde, Cyprus, Czechia, Germany, Djibouti, Denmark, Dominica, DominicanRepublic, Algeria, Ecuador, Estonia,
    Egypt, Eritrea, Spain, Ethiopia, Finland, Fiji, Micronesia, France, Gabon, UnitedKingdom, Grenada, Georgia, Ghana,
    Gambia, Guinea, EquatorialGuinea, Greece, Guatemala, GuineaBissau, Guyana, Honduras, Croatia, Haiti, Hungary,
    Indonesia, Ireland, Israel, India, Iraq, Iran, Iceland, Italy, Jamaica, Jordan, Japan, Kenya, Kyrgyzstan, Cambodia,
    Comoros, SaintKittsAndNevis, NorthKorea, SouthKorea, Kuwait, Kazakhstan, Laos, Lebanon, SaintLucia, Liechtenstein,
    SriLanka, Liberia, Lesotho, Lithuania, Luxembourg, Latvia, Libya, Morocco, Monaco, Moldova, Montenegro, Madagascar,
    MarshallIslands, NorthMacedonia, Mali, Myanmar, Mongolia, Mauritania, Malta, Mauritius, Maldives, Malawi, Mexico,
    Malaysia, Mozambique, Namibia, Niger, Nigeria, Nicaragua, Netherlands, Norway, Nepal, NewZealand, Oman, Panama,
    Peru, PapuaNewGuinea, Philippines, Pakistan, Poland, Palestine, Portugal, Paraguay, Qatar, Romania, Serbia,
    RussianFederation, Rwanda, SaudiArabia, SolomonIslands, Seychelles, Sudan, Sweden, Singapore, Slovenia, Slovakia,
    SierraLeone, SanMarino, Senegal, Somalia, Suriname, SouthSudan, SaoTomeAndPrincipe, ElSalvador, Syria, Eswatini,
    Chad, Togo, Thailand, Tajikistan, TimorLeste, Turkmenistan, Tunisia, Tonga, Turkiye, TrinidadAndTobago, Taiwan,
    Tanzania, Ukraine, Uganda, UnitedStates, Uruguay, Uzbekistan, SaintVincentAndTheGrenadines, Venezuela, Vietnam,
    // Zimbabwe has to stay last, or kEnumLimit below must name the new last member; otherwise the
    // members after it fall outside the limit.
    Vanuatu, Samoa, Yemen, SouthAfrica, Zambia, Zimbabwe,
};
// clang-format on

template <> inline constexpr int kEnumLimit<FlagType> = int(FlagType::Zimbabwe) + 1;
