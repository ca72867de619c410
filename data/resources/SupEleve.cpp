#include "data/resources/SupEleve.h"

#include <cstddef>
#include <cstring>

#include "data/resources/DonneesHooks.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "database/ComparaisonsCles.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetBase.h"
#include "platform/SysUtils.h"

TUniteTable<TFicheEleve> UniteEleves("SupEleve", NT_ELE);
Cardinal CompteurIdentifiantsEleves = 0;
TReferencesEleve ReferencesEleve;

namespace {

struct CleDecalage {
  std::size_t Decalage;
  Integer Extra;
  TypeComparateurCle Routine;
};
#define CLE_TEXTE(champ) CleDecalage{offsetof(TFicheEleve, champ), Integer(sizeof(TFicheEleve::champ)), ComparerChaineCourte}
#define CLE_OCTET_DEC(champ) CleDecalage{offsetof(TFicheEleve, champ), 1, ComparerOctetDecroissant}

const CleDecalage CleAdresse{offsetof(TFicheEleve, Adresse), 4, ComparerEntier};
const CleDecalage CleDate{offsetof(TFicheEleve, DateNaissance), 8, ComparerReels};
const CleDecalage CleIdentifiant{offsetof(TFicheEleve, Identifiant), 4, ComparerCardinal};

void DeclarerIndex(Integer index, bool unique, std::initializer_list<CleDecalage> cles) {
  void* t = UniteEleves.Handle();
  XiDeclarerIndex(t, index, Integer(cles.size()), unique);
  Integer partie = 1;
  for (const CleDecalage& c : cles) {
    XiDeclarerCle(t, index, partie++, static_cast<Byte*>(t) + c.Decalage, c.Extra, c.Routine);
  }
}

Cardinal Courant() { return Eleves() ? XiNumeroCourant(Eleves()) : 0; }

void Vider() { std::memset(static_cast<void*>(Eleves()), 0, sizeof(TFicheEleve)); }

std::string T(const Byte* champ, Integer maximum) { return Eleves() ? LireChaineCourte(champ, maximum) : ""; }

bool FusionEnCours() {
  return BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_Fusion);
}

}  // namespace

// --- table routines ---------------------------------------------------------------------

void CreerTableEleves() {
  UniteEleves.CreerTable(NombreIndexEleves);
  DeclarerIndex(1, false, {CleAdresse});
  DeclarerIndex(2, true, {CLE_TEXTE(Nom), CLE_TEXTE(Prenom), CleDate});
  DeclarerIndex(3, false, {CLE_OCTET_DEC(Visible), CLE_OCTET_DEC(Marque), CLE_TEXTE(Nom), CLE_TEXTE(Prenom)});
  DeclarerIndex(4, false, {CLE_TEXTE(NumeroNational)});
  DeclarerIndex(5, true, {CleIdentifiant});
  DeclarerIndex(6, false, {CLE_TEXTE(IdentifiantExterne)});
  DeclarerIndex(7, false, {CLE_TEXTE(Nom), CleDate});
  DeclarerIndex(8, false, {CLE_TEXTE(Nom), CLE_TEXTE(Prenom)});
}

void LibererTableEleves() { UniteEleves.LibererTable(); }

void DeclarerTableEleves() {
  const std::size_t rang = ChoisirDisposition(DispositionsEleve(), VersionBaseOuverte);
  TProceduresNetXi p;
  p.NetXiToXi = [rang](void* s, void* c, Integer n, TypeGenreModif g) {
    return LireEleveStocke(rang, static_cast<const Byte*>(s), *static_cast<TFicheEleve*>(c), n, g);
  };
  p.XiToNetXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    if (g == GM_Suppression) return true;
    auto* f = static_cast<TFicheEleve*>(s);
    f->Adresse = n;
    return EcrireEleveStocke(*f, static_cast<Byte*>(c));
  };
  // The visibility records follow the students' creations and deletions,
  // local or received.
  p.AvantSignalement = [](TypeGenreModif g, Integer) {
    if (g == GM_Suppression && ReferencesEleve.SupprimerVisibilite) ReferencesEleve.SupprimerVisibilite(Courant());
  };
  p.ApresSignalement = [](TypeGenreModif g, Integer) {
    if (g == GM_Creation && ReferencesEleve.CreerVisibilite) ReferencesEleve.CreerVisibilite(Courant());
  };
  p.AvantApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g == GM_Suppression && ReferencesEleve.SupprimerVisibilite) ReferencesEleve.SupprimerVisibilite(Courant());
  };
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g == GM_Creation && ReferencesEleve.CreerVisibilite) ReferencesEleve.CreerVisibilite(Courant());
    if (g == GM_Suppression) ActualiserListeElevesSelection();
  };
  p.AllerAAdresse = AllerEleveNumeroReseau;
  p.ApresChargement = [] {
    if (!FusionEnCours() && ConnecteEstAdministrateur()) CreerElevesParDefaut();
    return false;
  };
  UniteEleves.Declarer(DispositionsEleve(), rang, ".ELE", p);
}

void CreerElevesParDefaut() { TEmpilementTraitement traitement(CM_CREER_ELEVES_PAR_DEFAUT); }

void SauverPositionEleve() { UniteEleves.SauverPointeur(); }
void RestaurerPositionEleve() { UniteEleves.RestaurerPointeur(); }

void InitialiserEleve() {
  TFicheEleve* f = Eleves();
  if (!f) return;
  Vider();
  f->Visible = 1;
  f->Marque = 1;
  f->Publie = 1;
  EcrireChaineCourte(f->Proprietaire, 3, CodeUtilisateurConnecte);
}

// --- lookups --------------------------------------------------------------------------------

bool AllerEleveNumeroReseau(Integer adresse) { return UniteEleves.AllerAAdresse(adresse, 1); }

bool AllerEleveParNomPrenomDate(const std::string& nom, const std::string& prenom, double date) {
  if (!Eleves()) return false;
  Vider();
  EcrireChaineCourte(Eleves()->Nom, 25, nom);
  EcrireChaineCourte(Eleves()->Prenom, 25, prenom);
  Eleves()->DateNaissance = date;
  return UniteEleves.Chercher(2);
}

bool AllerEleveParIdentifiant(Cardinal identifiant) {
  if (!Eleves()) return false;
  Vider();
  Eleves()->Identifiant = identifiant;
  return UniteEleves.Chercher(5);
}

bool AllerEleveParIdentifiantExterne(const std::string& identifiant) {
  if (!Eleves()) return false;
  Vider();
  EcrireChaineCourte(Eleves()->IdentifiantExterne, 80, identifiant);
  return UniteEleves.Chercher(6);
}

bool AllerEleveParNomDate(const std::string& nom, double date) {
  if (!Eleves()) return false;
  Vider();
  EcrireChaineCourte(Eleves()->Nom, 25, nom);
  Eleves()->DateNaissance = date;
  return UniteEleves.Chercher(7);
}

bool AllerEleveParNomPrenom(const std::string& nom, const std::string& prenom) {
  if (!Eleves()) return false;
  Vider();
  EcrireChaineCourte(Eleves()->Nom, 25, nom);
  EcrireChaineCourte(Eleves()->Prenom, 25, prenom);
  return UniteEleves.Chercher(8);
}

namespace {

// Reads record `numero` inside a saved position and answers `lire()` of it,
// or `defaut` when it does not exist.
template <class R, class F>
R SurEleve(Cardinal numero, R defaut, F lire) {
  if (!Eleves()) return defaut;
  UniteEleves.SauverPointeur();
  R r = numero != 0 && XiLire(Eleves(), numero) ? R(lire()) : defaut;
  UniteEleves.RestaurerPointeur();
  return r;
}

}  // namespace

bool ExisteEleve(Cardinal numero) {
  return SurEleve<bool>(numero, false, [] { return true; });
}

bool ExisteEleveNumeroReseau(Integer adresse) { return EleveDeNumeroReseau(adresse) != 0; }

Integer NumeroReseauEleve(Cardinal numero) {
  return SurEleve<Integer>(numero, 0, [] { return Eleves()->Adresse; });
}

Cardinal EleveDeNumeroReseau(Integer adresse) {
  if (!Eleves()) return 0;
  UniteEleves.SauverPointeur();
  const Cardinal n = UniteEleves.AllerAAdresse(adresse, 1) ? Courant() : 0;
  UniteEleves.RestaurerPointeur();
  return n;
}

// --- texts ------------------------------------------------------------------------------------

std::string NomEleve() { return T(Eleves() ? Eleves()->Nom : nullptr, 25); }
std::string NomJFEleve() { return T(Eleves() ? Eleves()->NomJeuneFille : nullptr, 25); }
std::string PrenomEleve() { return T(Eleves() ? Eleves()->Prenom : nullptr, 25); }
std::string NomPrenomEleve() {
  const std::string prenom = PrenomEleve();
  return prenom.empty() ? NomEleve() : NomEleve() + " " + prenom;
}
std::string IdentifiantEleve() { return T(Eleves() ? Eleves()->IdentifiantExterne : nullptr, 80); }
std::string NumeroNationalEleve() { return T(Eleves() ? Eleves()->NumeroNational : nullptr, 16); }
std::string EmailEleve() { return T(Eleves() ? Eleves()->EMail : nullptr, 60); }
std::string CursusEleve() { return T(Eleves() ? Eleves()->Cursus : nullptr, 60); }
std::string Adresse1Eleve() { return T(Eleves() ? Eleves()->Adresse1 : nullptr, 60); }
std::string Adresse2Eleve() { return T(Eleves() ? Eleves()->Adresse2 : nullptr, 60); }
std::string CodePostalEleve() { return T(Eleves() ? Eleves()->CodePostal : nullptr, 5); }
std::string TelFixeEleve() { return T(Eleves() ? Eleves()->Fixe : nullptr, 20); }
std::string TelPortableEleve() { return T(Eleves() ? Eleves()->Portable : nullptr, 20); }
std::string ProprietaireEleve() { return T(Eleves() ? Eleves()->Proprietaire : nullptr, 3); }
Byte PublicationEleve() { return Eleves() ? Eleves()->Publie : 0; }

namespace {

std::string TexteReference(const std::function<std::string(Cardinal)>& texte, Cardinal numero) {
  return numero != 0 && texte ? texte(numero) : "";
}

}  // namespace

std::string VilleEleve() { return Eleves() ? TexteReference(ReferencesEleve.LibelleLieu, Eleves()->Ville) : ""; }
std::string LibelleLieuNaissanceEleve() {
  return Eleves() ? TexteReference(ReferencesEleve.LibelleLieu, Eleves()->LieuNaissance) : "";
}
std::string NomPaysEleve() { return Eleves() ? TexteReference(ReferencesEleve.NomPays, Eleves()->Pays) : ""; }
std::string NationaliteEleve() {
  return Eleves() ? TexteReference(ReferencesEleve.Nationalite, Eleves()->Pays) : "";
}
std::string LibelleModaliteAdmissionEleve() {
  return Eleves() ? TexteReference(ReferencesEleve.LibelleModalite, Eleves()->ModaliteAdmission) : "";
}

std::string TexteDateEleve() {
  if (!Eleves() || !(Eleves()->DateNaissance > 0)) return "";
  return FormatDateTime("dd/mm/yyyy", Eleves()->DateNaissance);
}

std::string TexteSexeEleve(bool longue) {
  const bool feminin = Eleves() && Eleves()->Sexe != 0;
  if (longue) return TraduireCleDonnees(feminin ? "SupAffEleveFeminin" : "SupAffEleveMasculin");
  return TraduireCleDonnees(feminin ? "SupAffEleveF" : "SupAffEleveM");
}

std::string TexteRedoublantEleve(bool longue) {
  const bool redoublant = Eleves() && Eleves()->Redoublant != 0;
  if (longue) return redoublant ? TraduireCleDonnees("SupAffEleveRedoublant") : "";
  return TraduireCleDonnees(redoublant ? "SupConst/Vrai" : "SupConst/Faux");
}

std::string TexteMajeurEleve(TDateTime maintenant) {
  if (!Eleves() || !(Eleves()->DateNaissance > 0)) return "";
  return maintenant - Eleves()->DateNaissance > 6575 ? TraduireCleDonnees("SupAffEleveMajeur") : "";
}

std::string TexteMajeurEleve() { return TexteMajeurEleve(Now()); }

std::string PremierPrenomEleve() {
  const std::string prenom = PrenomEleve();
  const std::size_t debut = prenom.find_first_not_of(' ');
  if (debut == std::string::npos) return "";
  const std::size_t blanc = prenom.find(' ', debut);
  return blanc == std::string::npos ? prenom.substr(debut) : prenom.substr(debut, blanc - debut + 1);
}

bool MotDePasseEleveDefini() {
  if (!Eleves()) return false;
  for (Integer i = 1; i <= Eleves()->MotDePasse[0] && i < Integer(sizeof(TFicheEleve::MotDePasse)); ++i) {
    if (Eleves()->MotDePasse[i] != 0) return true;
  }
  return false;
}

std::string NomPrenomEleve(Cardinal n) { return SurEleve<std::string>(n, "", [] { return NomPrenomEleve(); }); }
std::string IdentifiantEleve(Cardinal n) { return SurEleve<std::string>(n, "", [] { return IdentifiantEleve(); }); }
std::string NomEleve(Cardinal n) { return SurEleve<std::string>(n, "", [] { return NomEleve(); }); }
std::string PrenomEleve(Cardinal n) { return SurEleve<std::string>(n, "", [] { return PrenomEleve(); }); }
std::string TexteDateEleve(Cardinal n) { return SurEleve<std::string>(n, "", [] { return TexteDateEleve(); }); }
std::string EmailEleve(Cardinal n) { return SurEleve<std::string>(n, "", [] { return EmailEleve(); }); }
