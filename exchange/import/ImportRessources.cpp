// The groups, the diplomas (classes and their parts) and the rooms.
#include <cstring>

#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/ComparaisonsCles.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/Colors.h"

namespace {

const TypeValeursLigneImport& V() { return ValeursLigneImport; }

TFicheRessource* R() { return Ressources(); }
std::string Texte(const Byte* champ, Integer maximum) { return LireChaineCourte(champ, maximum); }

// A given text that differs from the stored one, written by its operation:
// whether it was applied.
bool Changer(const std::string& valeur, const std::string& stocke, bool (*operation)(const std::string&)) {
  // An empty text means the line says nothing about the field, so an import can never clear a
  // stored value. An equal text stops before the operation, which keeps an unchanged resource out
  // of the modified count.
  return !valeur.empty() && valeur != stocke && operation(valeur);
}

bool ChangerNom(const std::string& nom) { return Changer(nom, NomRessourceCourante(), &ModifierNomRessource); }
bool ChangerCode(const std::string& code) { return Changer(code, CodeRessourceCourante(), &ModifierCodeRessource); }
bool ChangerIdentifiant(const std::string& identifiant) {
  return Changer(identifiant, Texte(R()->IdentifiantExterne, 80), &ModifierIdentifiantExterne);
}
bool ChangerEffectif(std::int64_t effectif) {
  // Zero stands for a headcount not given, so an update cannot bring a stored headcount back to 0
  // by this way.
  return effectif != 0 && R()->EffectifSaisi != Integer(effectif) && ModifierEffectifSaisi(Integer(effectif));
}

// The line's identifier against the resource's own: another identifier
// than a stored one ignores the line.
bool ConflitIdentifiant(const std::string& identifiant) {
  // Both sides must be filled for a conflict: against a stored "B2" the line's "A1" conflicts,
  // against an empty one it does not, and ChangerIdentifiant then gives the resource "A1".
  const std::string stocke = Texte(R()->IdentifiantExterne, 80);
  return !identifiant.empty() && !stocke.empty() && stocke != identifiant;
}

// The common matching of a resource line: by identifier (`parIdentifiant`
// finds and makes current), else by name; `parNom` runs the match by name.
template <class ParIdentifiant, class MettreAJour, class ParNom>
void Apparier(const std::string& identifiant, const std::string& nom, const std::string& code,
              ParIdentifiant parIdentifiant, MettreAJour mettreAJour, ParNom parNom) {
  if (!identifiant.empty()) {
    if (parIdentifiant()) {
      if (!nom.empty() && NomRessourceCourante() != nom && !code.empty() && CodeRessourceCourante() != code)
        IgnorerLigneImport(MotifIdentifiantAutreElement);
      else
        mettreAJour();
      return;
    }
    // An unknown identifier is not an error by itself: with a name the line goes on to the match
    // by name, which may create the resource.
    if (nom.empty()) {
      IgnorerLigneImport(MotifIdentifiantInconnuSansNom);
      return;
    }
  }
  parNom();
}

}  // namespace

// Gives back a code that exists among the users: an empty or unknown one is replaced by the
// connected user's.
std::string ProprietaireVerifie(const std::string& code) {
  if (code.empty()) return CodeUtilisateurConnecte;
  TGardePosition garde(Utilisateurs);
  return ChercherUtilisateurParCode(code) ? code : CodeUtilisateurConnecte;
}

// Returns the site's record number, or 0 when it can be neither found nor created; callers must
// test for 0. The site is searched again after its creation because the number returned is that of
// the current record.
Cardinal TrouverOuCreerSiteImport(const std::string& nom) {
  TGardePosition garde(UniteSites);
  if (!AllerSiteNom(nom)) {
    if (!CreerSite(nom.substr(0, 30), clBtnFace) || !AllerSiteNom(nom)) return 0;
    ++CompteursImport.SitesCrees;
  }
  // The number is read before the guard is destroyed, as the return value is evaluated first.
  return UniteSites.Courant();
}

// ---------------------------------------------------------------- names

bool ExisteRessourceDeMemeNom(Byte genre, const std::string& nom) {
  if (!R()) return false;
  // 31 bytes, as many as the comparison below reads; clearing them first gives the bytes after a
  // short name a defined value.
  Byte cle[31];
  std::memset(cle, 0, sizeof cle);
  EcrireChaineCourte(cle, 30, nom);
  // Walks the kind-and-name index from the key and stays within the records having that key,
  // MemeNomImport deciding on each. The key is written into the record R() points to, so its
  // former kind and name are lost to the caller.
  return UniteRessources.PourChaqueDepuis(
      IndexRessources::GenreNom,
      [&] {
        R()->Genre = genre;
        std::memcpy(R()->Nom, cle, sizeof cle);
      },
      [&] { return R()->Genre == genre && ComparerChaineCourte(R()->Nom, cle, 31) == 0; },
      [&] { return MemeNomImport(NomRessourceCourante(), nom); });
}

// Reads each resource of the kind instead of one run of the index, so MemeNomImport alone decides
// what counts as the same name. The callback returns false even on a match, since the count must
// go on.
Integer CompterRessourcesDeMemeNomParcours(Byte genre, const std::string& nom) {
  Integer n = 0;
  PourChaqueRessourceDeGenre(TGenreRessource(genre), [&] {
    if (MemeNomImport(NomRessourceCourante(), nom)) ++n;
    return false;
  });
  return n;
}

namespace {

// A group's or a room's line: by identifier, else the resource of that
// name and code among those of the name, else a new one.
template <class MettreAJour, class Creer>
void ApparierParNomEtCode(TGenreRessource genre, MettreAJour mettreAJour, Creer creer) {
  const std::string &nom = V().NomRessource, &code = V().CodeRessource;
  Apparier(
      V().IdentRessource, nom, code, [&] { return AllerRessourceIdentifiantExterne(genre, V().IdentRessource); },
      mettreAJour,
      [&] {
        // The second search must follow the first: it places on the resource having this code too,
        // the one mettreAJour then reads and writes.
        if (ExisteRessourceDeMemeNom(genre, nom) && AllerRessource(genre, code, nom, ""))
          mettreAJour();
        else
          creer();
      });
}

}  // namespace

// ---------------------------------------------------------------- groups

std::string TImportGroupes::LigneIncomplete() const {
  // Either the name or the identifier is enough to match a line; the message key is returned only
  // when both are missing.
  return V().NomRessource.empty() && V().IdentRessource.empty() ? Q_CLE_TRADUCTION("EcrImportNomRessourceIdentVide")
                                                                : "";
}

void TImportGroupes::ImporterLigne() {
  TGardePosition garde(UniteRessources);
  ApparierParNomEtCode(GenreGroupe, [&] { MettreAJour(); }, [&] { Creer(); });
}

// Works on the resource that the matching made current. The conflict is tested before the first
// write, so an ignored line leaves the resource as it was.
void TImportGroupes::MettreAJour() {
  if (ConflitIdentifiant(V().IdentRessource)) {
    Ignorer(MotifIdentifiantDejaAttribue);
    return;
  }
  bool modifie = ChangerCode(V().CodeRessource);
  // The |= evaluates its right side even when modifie is already true, so each field gets its
  // turn; a || would stop at the first change. However many fields change, the line counts once.
  modifie |= ChangerNom(V().NomRessource);
  modifie |= ChangerIdentifiant(V().IdentRessource);
  modifie |= ChangerEffectif(V().Effectif);
  if (modifie) ++CompteursImport.Modifies;
}

void TImportGroupes::Creer() {
  // A refused creation leaves the counters alone. The calls after it write to the current
  // resource, so they rely on the new group being the current one.
  if (!CreerRessource(GenreGroupe, V().CodeRessource, V().NomRessource, Integer(V().Effectif), false, 0, "")) return;
  ++CompteursImport.Crees;
  if (!V().IdentRessource.empty()) ModifierIdentifiantExterne(V().IdentRessource);
  ModifierEffectifSaisi(Integer(V().Effectif));
}

std::vector<Integer> TImportGroupes::ValeursRapport() const {
  return {CompteursImport.Crees, 9, 10, CompteursImport.Modifies, 62, 63};
}

// ---------------------------------------------------------------- rooms

void TImportSalles::DebutDeLigne(TOWKFichierImport& fichier) {
  TImportGenre::DebutDeLigne(fichier);
  ValeursLigneImport.ProprietaireSalle = CodeUtilisateurConnecte;
  ValeursLigneImport.NombreOccurrences = 0;
  ValeursLigneImport.LibelleLongSalle.clear();
  ValeursLigneImport.SiteSalle.clear();
}

std::string TImportSalles::LigneIncomplete() const {
  return V().NomRessource.empty() && V().IdentRessource.empty() ? Q_CLE_TRADUCTION("EcrImportNomRessourceIdentVide")
                                                                : "";
}

void TImportSalles::ImporterLigne() {
  TGardePosition garde(UniteRessources);
  ApparierParNomEtCode(GenreSalle, [&] { MettreAJour(); }, [&] { Creer(); });
}

namespace {

// The room's owner, its site (unless it belongs to a room group) and its
// long name; whether one of them changed.
bool AppliquerSalle(bool creation) {
  // Expects the room to be current. Every part is tried whatever the result of the others, and
  // only values that differ are written.
  bool modifie = false;
  const std::string proprietaire = ProprietaireVerifie(V().ProprietaireSalle);
  if (Texte(R()->Proprietaire, 3) != proprietaire && ModifierProtectionRessource(Byte(R()->Protection()), proprietaire))
    modifie = true;
  // Kept now because the family, group and long name calls below need the room's number.
  const Cardinal salle = UniteRessources.Courant();
  if (AppliquerFamilleImport(GF_Salle, salle, V().FamilleRessource, !creation)) modifie = true;
  if (!V().SiteSalle.empty()) {
    const Cardinal site = TrouverOuCreerSiteImport(V().SiteSalle);
    // Site 0 means that none could be found or made; the room then keeps its own.
    if (site != 0 && GroupeDeSalle(salle) == 0 && Cardinal(R()->Site()) != site && ModifierSiteSalle(Integer(site)))
      modifie = true;
  }
  if (!V().LibelleLongSalle.empty()) {
    std::string libelle;
    // A room without a long name, or with another one, receives the line's.
    if ((!LibelleSalleDe(salle, libelle) || libelle != V().LibelleLongSalle) &&
        AffecterLibelleSalle(salle, V().LibelleLongSalle))
      modifie = true;
  }
  return modifie;
}

}  // namespace

void TImportSalles::MettreAJour() {
  if (ConflitIdentifiant(V().IdentRessource)) {
    Ignorer(MotifIdentifiantDejaAttribue);
    return;
  }
  bool modifie = ChangerCode(V().CodeRessource);
  modifie |= ChangerNom(V().NomRessource);
  modifie |= ChangerIdentifiant(V().IdentRessource);
  modifie |= ChangerEffectif(V().Effectif);
  // 0 is the value set by DebutDeLigne, meaning no number given: the stored number of rooms stays.
  if (V().NombreOccurrences != 0 && R()->Occurrences() != Integer(V().NombreOccurrences) &&
      ModifierNombreSalles(Integer(V().NombreOccurrences)))
    modifie = true;
  if (AppliquerSalle(false)) modifie = true;
  if (modifie) ++CompteursImport.Modifies;
}

void TImportSalles::Creer() {
  if (!CreerRessource(GenreSalle, V().CodeRessource, V().NomRessource, Integer(V().Effectif), false, 0, "")) return;
  ++CompteursImport.Crees;
  if (!V().IdentRessource.empty()) ModifierIdentifiantExterne(V().IdentRessource);
  if (V().Effectif != 0) ModifierEffectifSaisi(Integer(V().Effectif));
  // A new room has at least one occurrence: 0 on the line gives 1, 3 gives 3.
  const Integer occurrences = V().NombreOccurrences != 0 ? Integer(V().NombreOccurrences) : 1;
  if (R()->Occurrences() != occurrences) ModifierNombreSalles(occurrences);
  // The result is dropped, since the line already counts as a creation and must not count as a
  // modification too.
  AppliquerSalle(true);
}

// The list goes by threes, a counter then its two numbers; the order must be kept.
std::vector<Integer> TImportSalles::ValeursRapport() const {
  const TCompteursImport& c = CompteursImport;
  return {c.Crees, 13, 14, c.Modifies, 55, 56, c.SitesCrees, 66, 67, c.FamillesCreees, 58, 59,
          c.SousFamillesCreees, 3, 4};
}
