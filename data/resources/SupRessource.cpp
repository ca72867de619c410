#include "data/resources/SupRessource.h"

#include <cstring>

#include "data/resources/PileTraitements.h"
#include "database/ComparaisonsCles.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"

TUniteTable<TFicheRessource> UniteRessources("SupRessource", NT_RES);
Cardinal CompteurIdentifiantsRessources = 0;
TReferencesRessource ReferencesRessource;

namespace {

// Key parts: (field, extra, routine).
struct CleDecalage {
  std::size_t Decalage;
  Integer Extra;
  TypeComparateurCle Routine;
};
#define CLE_TEXTE(champ) CleDecalage{offsetof(TFicheRessource, champ), Integer(sizeof(TFicheRessource::champ)), ComparerChaineCourte}
#define CLE_ENTIER(champ) CleDecalage{offsetof(TFicheRessource, champ), 4, ComparerEntier}
#define CLE_CARDINAL(champ) CleDecalage{offsetof(TFicheRessource, champ), 4, ComparerCardinal}
#define CLE_OCTET(champ) CleDecalage{offsetof(TFicheRessource, champ), 1, ComparerOctets}

void DeclarerIndex(Integer index, bool unique, std::initializer_list<CleDecalage> cles) {
  void* t = UniteRessources.Handle();
  XiDeclarerIndex(t, index, Integer(cles.size()), unique);
  Integer partie = 1;
  for (const CleDecalage& c : cles) {
    XiDeclarerCle(t, index, partie++, static_cast<Byte*>(t) + c.Decalage, c.Extra, c.Routine);
  }
}

bool ConvertirLecture(std::size_t rang, void* source, void* cible, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  return LireRessourceStockee(rang, static_cast<const Byte*>(source), *static_cast<TFicheRessource*>(cible),
                              numero);
}

bool ConvertirEcriture(void* source, void* cible, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  auto* f = static_cast<TFicheRessource*>(source);
  f->Adresse = numero;
  return EcrireRessourceStockee(*f, static_cast<Byte*>(cible), numero);
}

// Before a change of the current resource is applied or signalled: a
// deleted resource loses its visibility record.
void AvantChangement(TypeGenreModif genre) {
  const TReferencesRessource& refs = ReferencesRessource;
  if (genre == GM_Suppression && refs.SupprimerVisibiliteRessource && Ressources()) {
    refs.SupprimerVisibiliteRessource(Ressources()->Identifiant);
  }
}

// After: the resource joins the pending-update list; a created one gets its
// default visibility record.
void ApresChangement(TypeGenreModif genre) {
  const TReferencesRessource& refs = ReferencesRessource;
  if (!Ressources()) return;
  if (refs.AjouterRessourceMAJ) refs.AjouterRessourceMAJ(XiNumeroCourant(Ressources()));
  if (genre == GM_Creation && refs.VisibiliteParDefautRessource) {
    refs.VisibiliteParDefautRessource(Ressources()->Identifiant);
  }
}

}  // namespace

void InitialiserRessource(TGenreRessource genre, Integer effectif) {
  TFicheRessource* f = Ressources();
  if (!f) return;
  UniteRessources.ViderTampon();
  f->Genre = genre;
  f->EffectifSaisi = effectif;
  f->Publiee = 1;
  f->NombreMois = 12;
  f->SemainesModifiees = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
}

void LibererTableRessources() { UniteRessources.LibererTable(); }

void CreerTableRessources() {
  UniteRessources.CreerTable(NombreIndexRessources);
  DeclarerIndex(1, true, {CLE_OCTET(Genre), CLE_ENTIER(Partition), CLE_TEXTE(Nom), CLE_TEXTE(Prenom), CLE_TEXTE(Code)});
  DeclarerIndex(2, false, {CLE_OCTET(Genre), CLE_ENTIER(Partition), CLE_TEXTE(Code), CLE_TEXTE(Nom)});
  DeclarerIndex(3, false, {CLE_ENTIER(Adresse)});
  DeclarerIndex(4, false, {CLE_OCTET(Genre), CLE_TEXTE(Prenom), CLE_TEXTE(Nom)});
  DeclarerIndex(5, false, {CLE_OCTET(Genre), CLE_TEXTE(EMail)});
  DeclarerIndex(6, true, {CLE_CARDINAL(Identifiant)});
  DeclarerIndex(7, false, {CLE_TEXTE(Nom)});
  DeclarerIndex(8, false, {CLE_CARDINAL(Partition), CLE_TEXTE(Nom)});
  DeclarerIndex(9, false, {CLE_OCTET(Genre), CLE_TEXTE(Nom)});
  DeclarerIndex(10, false, {CLE_OCTET(Genre), CLE_ENTIER(Adresse)});
  DeclarerIndex(11, false, {CLE_OCTET(Genre)});
  DeclarerIndex(12, false, {CLE_OCTET(Genre), CLE_TEXTE(Code)});
  DeclarerIndex(13, false, {CLE_TEXTE(IdentifiantExterne)});
  DeclarerIndex(14, false, {CLE_OCTET(Genre), CLE_TEXTE(IdentifiantExterne)});
  DeclarerIndex(15, false, {CLE_TEXTE(Proprietaire)});
}

void DeclarerTableRessources() {
  const std::size_t rang = ChoisirDisposition(DispositionsRessource(), VersionBaseOuverte);
  TProceduresNetXi p;
  p.NetXiToXi = [rang](void* s, void* c, Integer n, TypeGenreModif g) { return ConvertirLecture(rang, s, c, n, g); };
  p.XiToNetXi = ConvertirEcriture;
  p.ApresChargement = [] {
    const bool fusion = BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_Fusion);
    if (!fusion && ConnecteEstAdministrateur()) CreerRessourcesParDefaut();
    return false;
  };
  p.AllerAAdresse = AllerRessourceNumeroReseau;
  p.AvantApplication = [](const Byte*, void*, TypeGenreModif g) { AvantChangement(g); };
  p.AvantSignalement = [](TypeGenreModif g, Integer) { AvantChangement(g); };
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) { ApresChangement(g); };
  p.ApresSignalement = [](TypeGenreModif g, Integer) { ApresChangement(g); };
  UniteRessources.Declarer(DispositionsRessource(), rang, ".RES", p);
}

void SauverPointeurRessource() { UniteRessources.SauverPointeur(); }
void RestaurerPointeurRessource() { UniteRessources.RestaurerPointeur(); }

void CreerRessourcesParDefaut() {
  if (!Ressources()) return;
  TEmpilementTraitement traitement(CM_CREER_RESSOURCES_PAR_DEFAUT);
  for (Integer g = GenreProfesseur; g <= GenreSalle; ++g) {
    InitialiserRessource(TGenreRessource(g), 0);
    if (g == GenreSalle) Ressources()->SlotA = 1;  // one occurrence
    Ressources()->Identifiant = CompteurIdentifiantsRessources + 1;
    if (UniteRessources.Ajouter()) ++CompteurIdentifiantsRessources;
  }
}

namespace {

void PreparerCle(TGenreRessource genre, const std::string& code, const std::string& nom) {
  TFicheRessource* f = Ressources();
  std::memset(static_cast<void*>(f), 0, sizeof *f);
  f->Genre = genre;
  EcrireChaineCourte(f->Code, 16, code);
  EcrireChaineCourte(f->Nom, 30, nom);
}

}  // namespace

bool AllerRessource(TGenreRessource genre, const std::string& code, const std::string& nom,
                    const std::string& prenom) {
  if (!Ressources()) return false;
  PreparerCle(genre, code, nom);
  if (genre == GenreProfesseur) EcrireChaineCourte(Ressources()->Prenom, 30, prenom);
  return UniteRessources.Chercher(1);
}

bool AllerPartie(TGenreRessource genre, const std::string& code, const std::string& nom, Integer partition) {
  if (!Ressources()) return false;
  PreparerCle(genre, code, nom);
  Ressources()->Partition = partition;
  return UniteRessources.Chercher(1);
}

bool AllerRessourceParIdentifiant(Cardinal identifiant) {
  if (!Ressources()) return false;
  std::memset(static_cast<void*>(Ressources()), 0, sizeof(TFicheRessource));
  Ressources()->Identifiant = identifiant;
  return UniteRessources.Chercher(6);
}

bool AllerRessourceCodeNom(TGenreRessource genre, const std::string& code, const std::string& nom) {
  if (!Ressources()) return false;
  PreparerCle(genre, code, nom);
  return UniteRessources.Chercher(2);
}

bool AllerRessourcePrenomNom(TGenreRessource genre, const std::string& prenom, const std::string& nom) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", nom);
  EcrireChaineCourte(Ressources()->Prenom, 30, prenom);
  return UniteRessources.Chercher(4);
}

bool AllerRessourceNumeroReseau(Integer adresse) { return UniteRessources.AllerAAdresse(adresse, 3); }

bool AllerRessourceGenreNumeroReseau(TGenreRessource genre, Integer adresse) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", "");
  Ressources()->Adresse = adresse;
  return UniteRessources.Chercher(10);
}

bool AllerRessourceIdentifiantExterne(TGenreRessource genre, const std::string& identifiant) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", "");
  EcrireChaineCourte(Ressources()->IdentifiantExterne, 80, identifiant);
  return UniteRessources.Chercher(14);
}

bool AllerPremiereRessourceDeGenre(TGenreRessource genre) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", "");
  XiChercher(Ressources(), 9);
  return XiStatut > 0 && Ressources()->Genre == genre;
}

bool AllerRessourceSansNom(TGenreRessource genre) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", "");
  XiChercher(Ressources(), 9);
  return XiStatut == XiStatutLu && Ressources()->Genre == genre && Ressources()->Nom[0] == 0;
}

namespace {

template <class T>
T LireSansBouger(Cardinal numero, T defaut, T (*champ)(const TFicheRessource&)) {
  if (!Ressources()) return defaut;
  UniteRessources.SauverPointeur();
  const T r = XiLire(Ressources(), numero) ? champ(*Ressources()) : defaut;
  UniteRessources.RestaurerPointeur();
  return r;
}

}  // namespace

Byte GenreDeRessource(Cardinal numero) {
  return LireSansBouger<Byte>(numero, 0, [](const TFicheRessource& f) { return f.Genre; });
}

Byte LireGenreRessource(Cardinal numero) { return GenreDeRessource(numero); }

Integer PartitionDeRessource(Cardinal numero) {
  return LireSansBouger<Integer>(numero, 0, [](const TFicheRessource& f) { return f.Partition; });
}

Integer NumeroReseauRessource(Cardinal numero) {
  return LireSansBouger<Integer>(numero, 0, [](const TFicheRessource& f) { return f.Adresse; });
}

bool EstRessourceExistante(Cardinal numero) {
  return LireSansBouger<bool>(numero, false, [](const TFicheRessource&) { return true; });
}

Cardinal RessourceDeNumeroReseau(Integer adresse, TGenreRessource genre) {
  if (!Ressources()) return 0;
  if (genre != GenreProfesseur && genre != GenreClasse && genre != GenrePartieTD && genre != GenrePartieOption) {
    return 0;
  }
  UniteRessources.SauverPointeur();
  const Cardinal r = AllerRessourceGenreNumeroReseau(genre, adresse) ? XiNumeroCourant(Ressources()) : 0;
  UniteRessources.RestaurerPointeur();
  return r;
}

Cardinal RessourceSansNomDeGenre(TGenreRessource genre) {
  if (!Ressources()) return 0;
  UniteRessources.SauverPointeur();
  const Cardinal r = AllerRessourceSansNom(genre) ? XiNumeroCourant(Ressources()) : 0;
  UniteRessources.RestaurerPointeur();
  return r;
}

namespace {

bool EstSalleDe(const TFicheRessource& f, bool multiple) {
  return f.Genre == GenreSalle && (multiple ? f.SlotA > 1 : f.SlotA == 1);
}

Cardinal GroupeDe(Cardinal salle) {
  return ReferencesRessource.GroupeDeSalle && salle != 0 ? ReferencesRessource.GroupeDeSalle(salle) : 0;
}

}  // namespace

bool EstSalleMultiple() { return Ressources() && XiNumeroCourant(Ressources()) && EstSalleDe(*Ressources(), true); }

bool EstSalleMultipleNumero(Cardinal numero) {
  return LireSansBouger<bool>(numero, false, [](const TFicheRessource& f) { return EstSalleDe(f, true); });
}

bool EstSalleSimple() { return Ressources() && XiNumeroCourant(Ressources()) && EstSalleDe(*Ressources(), false); }

bool EstSalleSimpleDansGroupe() { return EstSalleSimple() && GroupeDe(XiNumeroCourant(Ressources())) != 0; }

bool RessourcePubliee() { return Ressources() && Ressources()->Publiee != 0; }

bool EstIdentifiantExterneLibre(const std::string& identifiant) {
  if (!Ressources()) return true;
  bool libre = true;
  UniteRessources.SauverPointeur();
  for (TGenreRessource g : {GenreClasse, GenrePartieTD, GenrePartieOption}) {
    if (AllerRessourceIdentifiantExterne(g, identifiant)) libre = false;
  }
  UniteRessources.RestaurerPointeur();
  return libre;
}

bool EstRessourceSansNom() {
  const TFicheRessource* f = Ressources();
  if (!f || XiNumeroCourant(Ressources()) == 0) return false;
  if (f->Genre > GenreSalle || f->Code[0] != 0 || f->Nom[0] != 0) return false;
  if (!ReferencesRessource.VerificationEnCours || !ReferencesRessource.VerificationEnCours()) return true;
  // While the base is verified only the kind's first nameless record is the
  // model; a second one is an ordinary (faulty) record.
  const Cardinal moi = XiNumeroCourant(Ressources());
  const TGenreRessource genre = TGenreRessource(f->Genre);
  UniteRessources.SauverPointeur();
  bool modele = true;
  if (AllerPremiereRessourceDeGenre(genre) && Ressources()->Code[0] == 0 && Ressources()->Nom[0] == 0 &&
      XiNumeroCourant(Ressources()) != moi) {
    modele = false;
  }
  UniteRessources.RestaurerPointeur();
  return modele;
}

namespace {

Integer SiteDeFiche(const TFicheRessource& f, Cardinal numero) {
  if (f.Genre != GenreSalle) return 0;
  if (f.SlotA == 1) {
    if (const Cardinal groupe = GroupeDe(numero)) {
      UniteRessources.SauverPointeur();
      const Integer site = XiLire(Ressources(), groupe) ? Ressources()->SlotC : f.SlotC;
      UniteRessources.RestaurerPointeur();
      return site;
    }
  }
  return f.SlotC;
}

}  // namespace

Integer SiteDeSalle() {
  if (!Ressources() || XiNumeroCourant(Ressources()) == 0) return 0;
  const TFicheRessource f = *Ressources();
  return SiteDeFiche(f, XiNumeroCourant(Ressources()));
}

Integer SiteDeSalleNumero(Cardinal numero) {
  if (!Ressources()) return 0;
  UniteRessources.SauverPointeur();
  const Integer site = XiLire(Ressources(), numero) ? SiteDeSalle() : 0;
  UniteRessources.RestaurerPointeur();
  return site;
}


std::string NomRessourceCourante() { return Ressources() ? LireChaineCourte(Ressources()->Nom, 30) : ""; }
std::string PrenomRessourceCourante() { return Ressources() ? LireChaineCourte(Ressources()->Prenom, 30) : ""; }
std::string CodeRessourceCourante() { return Ressources() ? LireChaineCourte(Ressources()->Code, 16) : ""; }
