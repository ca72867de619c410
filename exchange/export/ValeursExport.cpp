#include "exchange/export/ValeursExport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/Sites.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/files/EcrivainsExport.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/SupTriListes.h"

TCurseurExport CurseurExport;

// --- the preview table -------------------------------------------------------------------------

namespace {
TFicheApercuExport* apercu = nullptr;

void AjouterApercu(const std::string& texte) {
  if (!apercu) return;
  std::memset(static_cast<void*>(apercu), 0, sizeof(TFicheApercuExport));
  const std::size_t longueur = std::min(texte.size(), sizeof(apercu->Texte));
  apercu->Longueur = static_cast<std::int32_t>(longueur);
  std::memcpy(apercu->Texte, texte.data(), longueur);
  XiAjouter(apercu);
}
}  // namespace

TFicheApercuExport* TableApercuExport() { return apercu; }

void CreerTableApercuExport() {
  LibererTableApercuExport();
  XiCreer(apercu, 0, Integer(sizeof(TFicheApercuExport)), 0);
}

void LibererTableApercuExport() {
  if (apercu) XiLiberer(apercu);
  apercu = nullptr;
}

void AjouterEnteteApercu(const std::string& entete) { AjouterApercu(entete); }
void AjouterLigneApercu(const std::string& ligne) { AjouterApercu(ligne); }

Cardinal NombreLignesApercuExport() { return XiNombreFiches(apercu); }

std::string LigneApercuExport(Cardinal numero) {
  if (!apercu || !XiLire(apercu, numero)) return {};
  const auto longueur = static_cast<std::size_t>(std::clamp<std::int32_t>(apercu->Longueur, 0, 2500));
  return std::string(apercu->Texte, longueur);
}

std::vector<std::string> LignesApercuExport() {
  std::vector<std::string> lignes;
  for (Cardinal n = 1; n <= NombreLignesApercuExport(); ++n) lignes.push_back(LigneApercuExport(n));
  return lignes;
}

namespace {

const TListeDonneesImportExportZV& Liste() { return ListeDonneesImportExport(); }
bool Decimal() { return Liste().DureesEnDecimal; }
const std::string& SeparateurHeures() {
  static const std::string deuxPoints = ":";
  return deuxPoints;
}

const TFicheRessource* Ressource() { return UniteRessources.Courant() ? Ressources() : nullptr; }
Byte GenreCourant() { return Ressource() ? Ressource()->Genre : Byte(0xFF); }
bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// Joins with ", ".
void Joindre(std::string& liste, const std::string& texte) {
  if (!liste.empty()) liste += ", ";
  liste += texte;
}

// The name of the family of that rank of a kind; the default word when it
// does not exist or has no name.
std::string NomFamilleExport(Integer rang, Byte genre) {
  std::string nom;
  if (UniteFamilles.Existe()) {
    TGardePosition garde(UniteFamilles);
    if (ExisteFamilleDeRang(rang, genre) && AllerFamilleDeRang(rang, genre)) nom = NomFamille();
  }
  return nom.empty() ? TraduireCle("SupConstFamille1") : nom;
}

// The diploma (the class carrying the part) and partition name of the
// current part; false for another kind or a missing partition.
struct TPartieExport {
  Cardinal Classe = 0;
  std::string Partition;
};
bool PartieCourante(TPartieExport& partie) {
  const TFicheRessource* r = Ressource();
  if (!r || !EstPartie(r->Genre) || !UnitePartitions.Existe()) return false;
  TGardePosition garde(UnitePartitions);
  if (!TrouverPartition(r->Partition)) return false;
  partie.Classe = TablePartitions()->Classe;
  partie.Partition = LireChaineCourte(TablePartitions()->Nom, 30);
  return true;
}

template <class F>
std::string SurRessource(Cardinal numero, F texte) {
  return UniteRessources.SurNumero(numero, std::string(), texte);
}

// The long label of the current resource in a label table, only when the
// record found is the resource's own.
std::string LibelleLong(TUniteTable<TFicheLibelle>& unite) {
  const Cardinal r = UniteRessources.Courant();
  if (r == 0 || !unite.Existe()) return {};
  return unite.SansBouger(std::string(), [&] {
    if (!unite.Chercher(IndexLibelles::Ressource, [&] { unite.Fiche()->Ressource = r; }, false)) return std::string();
    return unite.Fiche()->Ressource == r ? LireChaineCourte(unite.Fiche()->Libelle, 73) : std::string();
  });
}

// The identifiers of the students of the current class or part.
void AjouterIdentifiantsEleves(std::string& liste) {
  PourChaqueEleveDeLaRessourceCourante([&] {
    Joindre(liste, IdentifiantEleve());
    return false;
  });
}

std::string Champ(const Byte* champ, Integer longueur) { return LireChaineCourte(champ, longueur); }

bool MembreDeGroupeSansGroupe() {
  return CurseurExport.Donnee == DonneeGroupes && Ressource() && Ressource()->Genre != GenreGroupe;
}

// The occupation over the user period, as the lists show it.
std::string TexteOccupationPeriodeExport() {
  const Int64 secondes = Int64(ServicesTriListes.MinutesPeriode()) * 60;
  if (Decimal()) return TCustomTime::SecondesEnTexte(2, ",", "00", "", "0", secondes);
  return TCustomTime::SecondesEnTexte(1, SeparateurHeures(), "", "00", "", secondes);
}

}  // namespace

// --- shared routines -----------------------------------------------------------------------------

std::string FormaterNombreExport(Integer valeur, Integer largeur, char remplissage, bool force) {
  std::string texte = std::to_string(valeur);
  if (Liste().Type == FormatExportSepare && !force) return texte;
  if (Integer(texte.size()) < largeur) texte.insert(0, std::size_t(largeur) - texte.size(), remplissage);
  return texte;
}

std::string NumeroLigneExport(const TAiguillagesNumero& a) {
  std::string texte = FormaterNombreExport(CurseurExport.CompteurLignes, 6, ' ', false);
  if (a.Seance) texte += "." + FormaterNombreExport(CurseurExport.IndiceSeance, 2, '0', true);
  if (a.SousLigne) texte += "." + FormaterNombreExport(CurseurExport.IndiceSousLigne, 3, '0', false);
  if (a.Partie) texte += "." + FormaterNombreExport(CurseurExport.IndicePartie, 3, '0', false);
  if (a.Famille) texte += "." + FormaterNombreExport(CurseurExport.IndiceFamilleDiplome, 3, '0', false);
  return texte;
}

std::string AlignerExport(const std::string& texte, Integer largeur) {
  if (Liste().Type != FormatExportLargeurFixe || Integer(texte.size()) >= largeur) return texte;
  return std::string(std::size_t(largeur) - texte.size(), ' ') + texte;
}

std::string TexteFamilleExport(Byte genre, Integer rang) {
  if (!Liste().ExportToutesFamilles && genre < FamilleAfficheeParGenre.size())
    rang = Integer(FamilleAfficheeParGenre[genre]);
  if (!UniteFamilles.Existe() || NombreFamillesDeGenre(genre) == 0) return {};
  return Format("<%s>%s", {NomFamilleExport(rang, genre), NomSousFamilleElement(rang, genre)});
}

std::string TexteCodeRessourceExport() {
  TPartieExport p;
  if (!PartieCourante(p)) return CodeRessourceCourante();
  const std::string classe = SurRessource(p.Classe, [] { return CodeRessourceCourante(); });
  if (p.Partition.empty()) return Format("<%s>%s", {classe, CodeRessourceCourante()});
  return Format("<%s><%s>%s", {classe, p.Partition, CodeRessourceCourante()});
}

std::string TexteNomRessourceExport() {
  TPartieExport p;
  if (!PartieCourante(p)) return NomRessourceCourante();
  const std::string classe = SurRessource(p.Classe, [] { return NomRessourceCourante(); });
  if (p.Partition.empty()) return Format("<%s>%s", {classe, NomRessourceCourante()});
  return Format("<%s><%s>%s", {classe, p.Partition, NomRessourceCourante()});
}

std::string TexteCodeEtNomDiplome() {
  const std::string propre = CodeRessourceCourante() + " " + NomRessourceCourante();
  TPartieExport p;
  if (!PartieCourante(p)) return propre.substr(0, 47);
  const std::string classe =
      SurRessource(p.Classe, [] { return CodeRessourceCourante() + " " + NomRessourceCourante(); });
  if (p.Partition.empty()) return Format("<%s>%s", {classe, propre});
  return Format("<%s><%s>%s", {classe, p.Partition, propre});
}

std::string TexteDiplomeExport(bool code, bool nom, bool complets) {
  if (!Ressource() || NomRessourceCourante().empty()) return {};
  std::string texte;
  if (complets) {
    texte = code && nom ? TexteCodeEtNomDiplome() : code ? TexteCodeRessourceExport() : TexteNomRessourceExport();
  } else {
    CodeRessourceCourante(texte);
    if (nom) {
      if (!texte.empty()) texte += " ";
      texte += NomRessourceCourante();
    }
  }
  return texte.empty() ? " " : texte;
}

void TListeDiplomesExport::AjouterDiplome() {
  Trouve = true;
  if (Texte == " " && Code) Texte = ", ";
  else if (!Texte.empty()) Texte += ", ";
  Texte += TexteDiplomeExport(Code, Nom, Complets);
}

void TListeDiplomesExport::AjouterIdentifiant() {
  Trouve = true;
  if (Texte == " ") Texte = ", ";
  else if (!Texte.empty()) Texte += ", ";
  const std::string identifiant = Ressource() ? Champ(Ressource()->IdentifiantExterne, 80) : std::string();
  Texte += identifiant.empty() ? " " : identifiant;
}

// --- subjects ------------------------------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroMatiere) { aTexte = NumeroLigneExport({.SousLigne = Liste().ExportToutesFamilles}); }
Q_LECTEUR_EXPORT(ExporterCodeMatiere) { aTexte = CodeMatiereCourante(); }
Q_LECTEUR_EXPORT(ExporterLibelleMatiere) { aTexte = LibelleMatiereCourante(); }
Q_LECTEUR_EXPORT(ExporterFamilleMatiere) { aTexte = TexteFamilleExport(0, CurseurExport.IndiceSousLigne); }
Q_LECTEUR_EXPORT(ExporterMHJMatiere) { aTexte = AlignerExport(TexteMHJMatiere(Decimal(), false, ":"), 5); }
Q_LECTEUR_EXPORT(ExporterLibelleLongMatiere) { aTexte = LibelleLongMatiereCourante(); }
Q_LECTEUR_EXPORT(ExporterMHHMatiere) { aTexte = AlignerExport(TexteMHHMatiere(Decimal(), false, ":"), 5); }
Q_LECTEUR_EXPORT(ExporterIdentifiantMatiere) { aTexte = IdentifiantTexteMatiereCourante(); }

// --- resources -----------------------------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroProfesseur) { aTexte = NumeroLigneExport({.SousLigne = Liste().ExportToutesFamilles}); }
Q_LECTEUR_EXPORT(ExporterCiviliteProfesseur) { aTexte = LibelleCiviliteProfesseur(); }
Q_LECTEUR_EXPORT(ExporterCodeRessource) { aTexte = TexteCodeRessourceExport(); }
Q_LECTEUR_EXPORT(ExporterNomProfesseur) { aTexte = NomRessourceCourante(); }
Q_LECTEUR_EXPORT(ExporterNomJeuneFilleProfesseur) { aTexte = TexteNomJeuneFille(); }
Q_LECTEUR_EXPORT(ExporterPrenomProfesseur) { aTexte = PrenomRessourceCourante(); }
Q_LECTEUR_EXPORT(ExporterFamilleProfesseur) { aTexte = TexteFamilleExport(1, CurseurExport.IndiceSousLigne); }
Q_LECTEUR_EXPORT(ExporterApportAnnuelProfesseur) {
  aTexte = AlignerExport(TexteQuotiteProfesseur(Decimal(), false, &SeparateurHeures()), 7);
}
Q_LECTEUR_EXPORT(ExporterMHJRessource) { aTexte = AlignerExport(TexteMH(Decimal(), false, &SeparateurHeures()), 5); }
Q_LECTEUR_EXPORT(ExporterMHHRessource) { aTexte = AlignerExport(TexteMHH(Decimal(), false, &SeparateurHeures()), 5); }
Q_LECTEUR_EXPORT(ExporterEmailProfesseur) { aTexte = TexteEmail(false); }
Q_LECTEUR_EXPORT(ExporterNaissanceProfesseur) { aTexte = TexteDateRessource(); }
Q_LECTEUR_EXPORT(ExporterAdresse1Professeur) { aTexte = TexteAdresse1(); }
Q_LECTEUR_EXPORT(ExporterAdresse2Professeur) { aTexte = TexteAdresse2(); }
Q_LECTEUR_EXPORT(ExporterCodePostalProfesseur) { aTexte = TexteCodePostal(); }
Q_LECTEUR_EXPORT(ExporterVilleProfesseur) { aTexte = TexteVille(); }
Q_LECTEUR_EXPORT(ExporterTelFixeProfesseur) { aTexte = TexteTelephoneFixe(); }
Q_LECTEUR_EXPORT(ExporterTelPortableProfesseur) { aTexte = TexteTelephonePortable(); }
Q_LECTEUR_EXPORT(ExporterIdentifiantRessource) {
  aTexte = Ressource() ? Champ(Ressource()->IdentifiantExterne, 80) : std::string();
}
Q_LECTEUR_EXPORT(ExporterMatieresProfesseur) { aTexte = NomsMatieresDeRessource(); }
Q_LECTEUR_EXPORT(ExporterCodesMatieresProfesseur) { aTexte = CodesMatieresDeRessource(); }
Q_LECTEUR_EXPORT(ExporterIdentifiantsMatieresProfesseur) {
  std::string liste;
  if (Ressource() && UniteMatieres.Existe())
    PourChaqueMatiereDeRessourceCourante([&](Cardinal matiere) {
      Joindre(liste, UniteMatieres.SurNumero(matiere, std::string(), [] { return IdentifiantTexteMatiereCourante(); }));
      return false;
    });
  aTexte = liste;
}
Q_LECTEUR_EXPORT(ExporterOccupation) {
  aTexte = MembreDeGroupeSansGroupe() ? std::string()
                                      : AlignerExport(TexteOccupation(Decimal(), false, &SeparateurHeures()), 7);
}
Q_LECTEUR_EXPORT(ExporterOccupationPondereeProfesseur) {
  aTexte = AlignerExport(TexteHeuresPlaceesProfesseur(Decimal(), false, &SeparateurHeures()), 7);
}
Q_LECTEUR_EXPORT(ExporterPonderationProfesseur) {
  aTexte = AlignerExport(TexteEcartPonderationProfesseur(Decimal(), false, &SeparateurHeures()), 7);
}
Q_LECTEUR_EXPORT(ExporterEcartAnnuelProfesseur) {
  aTexte = AlignerExport(TexteEcartHoraireProfesseur(Decimal(), false, &SeparateurHeures()), 7);
}
Q_LECTEUR_EXPORT(ExporterOccupationPeriode) {
  aTexte = MembreDeGroupeSansGroupe() ? std::string() : AlignerExport(TexteOccupationPeriodeExport(), 7);
}

// --- diplomas ------------------------------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroDiplome) {
  const bool partie = EstPartie(GenreCourant());
  aTexte = NumeroLigneExport({.SousLigne = partie, .Partie = partie, .Famille = Liste().ExportToutesFamilles});
}
Q_LECTEUR_EXPORT(ExporterNomDiplome) { aTexte = TexteNomRessourceExport(); }
Q_LECTEUR_EXPORT(ExporterFamilleDiplome) { aTexte = TexteFamilleExport(2, CurseurExport.IndiceFamilleDiplome); }
Q_LECTEUR_EXPORT(ExporterEffectifSaisi) { aTexte = AlignerExport(TexteEffectifSaisi(), 5); }
Q_LECTEUR_EXPORT(ExporterCalendrierDiplome) { aTexte = NomCalendrierRessource(); }
Q_LECTEUR_EXPORT(ExporterLibelleLongDiplome) { aTexte = LibelleLong(UniteLibellesClasse); }
Q_LECTEUR_EXPORT(ExporterCursusDiplome) {
  const TFicheRessource* r = Ressource();
  aTexte = r && r->Cursus() != 0 && r->Genre >= GenreGroupe && r->Genre <= GenrePartieOption
               ? NomCursus(Cardinal(r->Cursus()))
               : std::string();
}
Q_LECTEUR_EXPORT(ExporterEffectifCalcule) { aTexte = AlignerExport(TexteEffectifCalcule(), 5); }
Q_LECTEUR_EXPORT(ExporterIdentifiantsEtudiantsDiplome) {
  std::string liste;
  AjouterIdentifiantsEleves(liste);
  aTexte = liste;
}

// --- students ------------------------------------------------------------------------------------

namespace {

const TFicheEleve* Eleve() { return UniteEleves.Courant() ? Eleves() : nullptr; }

// The student's classes, then (unless the diplomas alone) its TD and
// option parts.
std::string DiplomesEtudiant(bool code, bool nom, bool identifiants) {
  TListeDiplomesExport liste(code, nom, Liste().NomsComplets);
  if (!Eleve()) return {};
  TGardePosition garde(UniteRessources);
  const auto ajouter = [&] {
    identifiants ? liste.AjouterIdentifiant() : liste.AjouterDiplome();
    return false;
  };
  PourChaqueClasseDeLEleveCourant(ajouter);
  if (!Liste().DiplomeSeulement) {
    PourChaqueTDDeLEleveCourant(ajouter);
    PourChaqueOptionDeLEleveCourant(ajouter);
  }
  return liste.Texte;
}

}  // namespace

Q_LECTEUR_EXPORT(ExporterNumeroEtudiant) { aTexte = NumeroLigneExport({.SousLigne = Liste().ExportToutesFamilles}); }
Q_LECTEUR_EXPORT(ExporterNomEtudiant) { aTexte = NomEleve(); }
Q_LECTEUR_EXPORT(ExporterNomJeuneFilleEtudiant) { aTexte = NomJFEleve(); }
Q_LECTEUR_EXPORT(ExporterPrenomEtudiant) { aTexte = PrenomEleve(); }
Q_LECTEUR_EXPORT(ExporterNaissanceEtudiant) { aTexte = TexteDateEleve(); }
Q_LECTEUR_EXPORT(ExporterLieuNaissanceEtudiant) { aTexte = LibelleLieuNaissanceEleve(); }
Q_LECTEUR_EXPORT(ExporterNationaliteEtudiant) { aTexte = NationaliteEleve(); }
Q_LECTEUR_EXPORT(ExporterSexeEtudiant) {
  aTexte = !Eleve() ? std::string() : TraduireCle(Eleve()->Sexe ? "SupAffEleveF" : "SupAffEleveM");
}
Q_LECTEUR_EXPORT(ExporterEmailEtudiant) { aTexte = EmailEleve(); }
Q_LECTEUR_EXPORT(ExporterAdresse1Etudiant) { aTexte = Adresse1Eleve(); }
Q_LECTEUR_EXPORT(ExporterAdresse2Etudiant) { aTexte = Adresse2Eleve(); }
Q_LECTEUR_EXPORT(ExporterCodePostalEtudiant) { aTexte = CodePostalEleve(); }
Q_LECTEUR_EXPORT(ExporterVilleEtudiant) { aTexte = VilleEleve(); }
Q_LECTEUR_EXPORT(ExporterTelFixeEtudiant) { aTexte = TelFixeEleve(); }
Q_LECTEUR_EXPORT(ExporterTelPortableEtudiant) { aTexte = TelPortableEleve(); }
Q_LECTEUR_EXPORT(ExporterNumeroNationalEtudiant) { aTexte = NumeroNationalEleve(); }
Q_LECTEUR_EXPORT(ExporterCodesDiplomesEtudiant) { aTexte = Trim(DiplomesEtudiant(true, false, false)); }
Q_LECTEUR_EXPORT(ExporterDiplomesEtudiant) { aTexte = DiplomesEtudiant(false, true, false); }
Q_LECTEUR_EXPORT(ExporterIdentifiantsDiplomesEtudiant) { aTexte = Trim(DiplomesEtudiant(false, false, true)); }
Q_LECTEUR_EXPORT(ExporterRedoublantEtudiant) {
  aTexte = !Eleve() ? std::string() : TraduireCle(Eleve()->Redoublant ? "SupConst/Vrai" : "SupConst/Faux");
}
Q_LECTEUR_EXPORT(ExporterCursusEtudiant) { aTexte = CursusEleve(); }
Q_LECTEUR_EXPORT(ExporterModaliteAdmissionEtudiant) { aTexte = LibelleModaliteAdmissionEleve(); }
Q_LECTEUR_EXPORT(ExporterFamilleEtudiant) { aTexte = TexteFamilleExport(3, CurseurExport.IndiceSousLigne); }
Q_LECTEUR_EXPORT(ExporterIdentifiantEtudiant) { aTexte = IdentifiantEleve(); }

// --- groups --------------------------------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroGroupe) {
  aTexte = NumeroLigneExport({.SousLigne = Ressource() && Ressource()->Genre != GenreGroupe});
}
Q_LECTEUR_EXPORT(ExporterNomGroupe) { aTexte = NomRessourceCourante(); }
Q_LECTEUR_EXPORT(ExporterIdentifiantsEtudiantsGroupe) {
  std::string liste;
  if (GenreCourant() == GenreGroupe)
    PourChaqueMembreDuGroupeCourant([&] {
      AjouterIdentifiantsEleves(liste);
      return false;
    });
  else if (Ressource())
    AjouterIdentifiantsEleves(liste);
  aTexte = liste;
}

// --- rooms ---------------------------------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroSalle) { aTexte = NumeroLigneExport({.SousLigne = Liste().ExportToutesFamilles}); }
Q_LECTEUR_EXPORT(ExporterNomSalle) { aTexte = NomRessourceCourante(); }
Q_LECTEUR_EXPORT(ExporterLibelleLongSalle) { aTexte = LibelleLong(UniteLibellesSalle); }
Q_LECTEUR_EXPORT(ExporterFamilleSalle) { aTexte = TexteFamilleExport(4, CurseurExport.IndiceSousLigne); }
Q_LECTEUR_EXPORT(ExporterNombreSalle) { aTexte = AlignerExport(TexteNombreOccurrencesSalle(), 6); }
Q_LECTEUR_EXPORT(ExporterProprietaireSalle) { aTexte = Ressource() ? Champ(Ressource()->Proprietaire, 3) : ""; }
Q_LECTEUR_EXPORT(ExporterSiteSalle) {
  Cardinal site = 0;
  bool unSite = true;
  aTexte = Ressource() && SitesInstance()->SiteDe(1, site, TypeDomaineHebdomadaire::Intervalle(1, 52), &unSite) &&
                   site != 0
               ? SitesInstance()->NomSite(site)
               : std::string();
}
