// Clock texts of grid places. They count in half places: a place lasts 60,
// 30, 15 or 10 minutes (1, 2, 4 or 6 places an hour), and each half place
// has the minutes label of its start.
#include <array>
#include <span>

#include "data/resources/AffichageHooks.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

// The minutes labels of the half places of an hour, by places per hour.
std::span<const char* const> LibellesMinutes(Integer placesParHeure) {
  static const char* const g1[] = {"00", "30"};
  static const char* const g2[] = {"00", "15", "30", "45"};
  static const char* const g4[] = {"00", "07", "15", "22", "30", "37", "45", "52"};
  static const char* const g6[] = {"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
  switch (placesParHeure) {
    case 1: return g1;
    case 2: return g2;
    case 4: return g4;
    case 6: return g6;
    default: return {};
  }
}

}  // namespace

void TexteHeureOption(Integer demiPlaces, std::string& texte, const std::string* separateur, bool milliers) {
  texte.clear();
  const std::span<const char* const> libelles = LibellesMinutes(NombrePlacesParHeure());
  if (libelles.empty() || demiPlaces < 0) return;
  const Integer parHeure = Integer(libelles.size());
  const std::string sep = separateur ? *separateur : TraduireCle("SupConstH");
  std::string heures = IntToStr(demiPlaces / parHeure);
  if (milliers && heures.size() >= 4) heures.insert(heures.size() - 3, " ");
  texte = heures + sep + libelles[std::size_t(demiPlaces % parHeure)];
  if (!sep.empty() && heures.size() == 1) texte.insert(0, " ");  // the separator at the second character
}

std::string TexteHeure(Integer demiPlaces, const std::string* separateur) {
  std::string t;
  TexteHeureOption(demiPlaces, t, separateur, false);
  return t;
}

std::string TexteHeureMilliers(Integer demiPlaces, const std::string* separateur) {
  std::string t;
  TexteHeureOption(demiPlaces, t, separateur, true);
  return t;
}

void TextePlageHoraire(Integer place, Integer nombre, std::string& texte) {
  const Integer parJour = NombrePlacesParJour();
  const Integer jour = ServicesSites.JourDePlace(place);
  const auto modulo = [parJour](Integer p) { return parJour > 0 ? p % parJour : p; };
  texte = ServicesSites.NomDuJour(jour) + " " + ServicesAffichage.LibelleDebutPlace(modulo(place));
  if (nombre > 0) texte += "-" + ServicesAffichage.LibelleFinPlace(modulo(place + nombre - 1));
}
