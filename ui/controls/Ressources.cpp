/*
 * Keeps the program's cursors in the screen table and decodes the cursor files they come from.
 * ChargerCurseurs and LibererCurseurs move a count of users; a load at count zero fetches the
 * bytes of each name and passes them through LireFichierCurseur, which turns the first picture
 * into a colour-keyed bitmap with its hot spot.
 */
#include "ui/controls/Ressources.h"

#include "platform/Streams.h"
#include "platform/qt/Forms.h"
#include "ui/controls/ImagesRessources.h"

namespace {

// The position gives the number: entry 0 is cursor 1. Moving a name changes the picture of the
// controls that use its number.
const char* const kNomsCurseurs[NombreCurseursProgramme] = {
    "CurseurDoubleClic",
    "CurseurClicDroit",
    "CurseurFlecheAvecPoigneeVersLeBas",
    "CurseurFlecheAvecPoigneeVersLeHaut",
    "CurseurFlecheAvecPoigneeDoubleVerticale",
    "CurseurFlecheAvecPoigneeVersLaDroite",
    "CurseurFlecheAvecPoigneeVersLaGauche",
    "CurseurFlecheAvecPoigneeDoubleHorizontale",
    "CurDeplacerFichier",
    "CurRangerFichier",
    "CurDetruireFichier",
    "CurseurAbsence",
    "CurseurRetard",
    "CurseurEclusion",
    "CurseurSensInterdit",
    "CurseurPinceau",
    "CurseurPinceauBleu",
    "CurseurPinceauMagenta",
    "CurseurPinceauViolet",
    "CurseurPinceauBleuClair",
    "CurseurPinceauOrange",
    "CurseurPinceauRouge",
    "CurseurPinceauVert",
    "CurseurCliclong",
    "CurseurMainOuverte",
    "CurseurCreationCours",
    "CurseurInfirmerie",
    "CurseurClic",
};

Integer gCompteur = 0;
Integer gChargements = 0;

// Cursor file: a 6-byte header (0, type 2, image count), then 16 bytes per
// image (width, height, colours, 0, hot spot x and y on 16 bits, byte count
// and offset of the picture on 32 bits).
constexpr std::size_t kEntete = 6, kEntree = 16;

void ChargerImage(TGraphic& g, std::string_view octets) {
  TMemoryStream s;
  s.WriteBuffer(octets.data(), Integer(octets.size()));
  s.SetPosition(0);
  g.LoadFromStream(s);
}

}  // namespace

std::string NomCurseur(Integer numero) {
  return numero >= 1 && numero <= NombreCurseursProgramme ? kNomsCurseurs[numero - 1] : "";
}

bool LireFichierCurseur(std::string_view octets, TBitmap& image, TPoint& pointChaud) {
  if (octets.size() < kEntete + kEntree) return false;
  // Fields are little-endian whatever the machine: bytes 34 12 (hex) read as 0x1234, or 4660.
  auto mot = [&](std::size_t at) { return Integer(Byte(octets[at]) | (Byte(octets[at + 1]) << 8)); };
  auto long32 = [&](std::size_t at) {
    return std::size_t(Cardinal(mot(at)) | (Cardinal(mot(at + 2)) << 16));
  };
  if (mot(0) != 0 || mot(2) != 2 || mot(4) < 1) return false;
  const std::size_t taille = long32(kEntete + 8), debut = long32(kEntete + 12);
  // The size is compared with what remains after `debut`, not added to it, so a huge value cannot
  // wrap round. The minimum of 8 leaves room for the PNG signature tested next.
  if (debut < kEntete + kEntree || debut > octets.size() || taille > octets.size() - debut || taille < 8) return false;
  std::string_view donnees = octets.substr(debut, taille);
  try {
    if (donnees.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
      TPngImage png;
      ChargerImage(png, donnees);
      PngVersBitmapTransparent(&png, &image, clFuchsia);
    } else {
      // A bitmap with its mask: read as the icon file it would be with one
      // image (type 1, plane and depth fields in place of the hot spot).
      std::string ico(octets.substr(0, kEntete + kEntree));
      ico[2] = 1;
      ico[4] = 1;
      ico[5] = 0;
      ico[kEntete + 4] = 1;
      ico[kEntete + 5] = 0;
      ico[kEntete + 6] = 0;
      ico[kEntete + 7] = 0;
      // The single picture now follows the two headers directly, at 6 + 16 = 22, written low byte
      // first as 22, 0, 0, 0.
      Cardinal nouveauDebut = Cardinal(kEntete + kEntree);
      for (int i = 0; i < 4; ++i) ico[kEntete + 12 + i] = char((nouveauDebut >> (8 * i)) & 0xFF);
      ico.append(donnees);
      TIcon icone;
      ChargerImage(icone, ico);
      TPngImage png;
      // Passing through a PNG lets both formats share the same colour-key conversion.
      png.Assign(&icone);
      PngVersBitmapTransparent(&png, &image, clFuchsia);
    }
  } catch (const std::exception&) {
    return false;
  }
  pointChaud = {mot(kEntete + 4), mot(kEntete + 6)};
  return !image.Empty();
}

void ChargerCurseurs() {
  // Once the count is back at zero, the next call reads the files again and sets the table entries
  // anew.
  if (gCompteur == 0) {
    ++gChargements;
    HMODULE module = ModuleRessourcesImages();
    for (Integer n = 1; n <= NombreCurseursProgramme; ++n) {
      try {
        std::string octets = OctetsRessourceImage(module, "CURSOR", NomCurseur(n), ".cur");
        TBitmap image;
        TPoint pointChaud;
        if (LireFichierCurseur(octets, image, pointChaud)) Screen->SetCursorImage(n, image, pointChaud);
      } catch (const EResNotFound&) {
        // That number stays without a cursor.
      }
    }
  }
  ++gCompteur;
}

void LibererCurseurs() {
  // A release without a matching load leaves the count at zero, never below.
  if (gCompteur > 0) --gCompteur;
}

Integer CompteurCurseurs() { return gCompteur; }
Integer ChargementsCurseurs() { return gChargements; }
