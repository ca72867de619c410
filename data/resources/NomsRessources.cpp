/*
 * Builds the texts shown for a resource from the record the resource table currently stands on, so
 * each routine depends on that position and has to leave it as found. Simple field readers feed
 * the composers, which add code, name, relatives and label around a separator. The numbered twins
 * run the same composers through SurRessource, which moves the table for the time of one text.
 * Lists are gathered by walks whose callbacks answer false to go on to the next item. What belongs
 * to partitions and subjects is asked through the ServicesNomsRessources hooks.
 */
#include "data/resources/NomsRessources.h"

#include "data/resources/AffichageHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "platform/SysUtils.h"

TServicesNomsRessources ServicesNomsRessources;

namespace {

// Asked again at each use and not kept in a variable, because a walk or a numbered twin may have
// moved the table in between. It can be null, which the kind tests below check along with the
// kind.
const TFicheRessource* R() { return Ressources(); }

// 0xFF answers for a missing table, so a caller can compare the kind without a null test of its
// own.
Byte Genre() { return R() ? R()->Genre : Byte(0xFF); }
bool EstProfesseur() { return R() && R()->Genre == GenreProfesseur; }
bool EstSalle() { return R() && R()->Genre == GenreSalle; }
// A range test: it relies on groups, classes and both part kinds being numbered without a gap from
// GenreGroupe to GenrePartieOption. A kind inserted between them would be accepted here too.
bool EstGroupeClasseOuPartie() { return R() && R()->Genre >= GenreGroupe && R()->Genre <= GenrePartieOption; }
bool EstPartie() { return R() && (R()->Genre == GenrePartieTD || R()->Genre == GenrePartieOption); }

std::string Champ(const Byte* champ, Integer maximum) { return R() ? LireChaineCourte(champ, maximum) : ""; }

std::string Masque(const std::string& texte, bool masque) {
  return masque ? std::string(texte.size(), '*') : texte;
}

// Builds a text from another record, keeping the current one.
template <class F>
std::string SurRessource(Cardinal numero, F&& texte) {
  // The text is built while the table stands on `numero`, so the callback must call the version
  // that reads the current record. Calls may nest: a numbered room text asks for its group's name,
  // which comes through here again.
  return UniteRessources.SurNumero(numero, std::string(), texte);
}

// "a" + " " + "b", the space only between two non-empty texts.
std::string AvecEspace(const std::string& a, const std::string& b) {
  // With one side empty, the plain concatenation is simply the other side: "" and "Anne" give
  // "Anne", without a leading space.
  if (a.empty() || b.empty()) return a + b;
  return a + " " + b;
}

// The code, then the separator and the text (trimmed together).
std::string CodeEtTexte(const std::string& code, const std::string& texte, const std::string& separateur) {
  if (code.empty()) return texte;
  if (texte.empty()) return code;
  // Code "MA", separator "-" and text "Martin" give "MA - Martin". With an empty separator the
  // trim drops the space left in front of the text, giving "MA Martin".
  return code + " " + Trim(separateur + " " + texte);
}

// The display of a class, part or room: code, text, label (the text is
// asked only when shown).
std::string CodeTexteLibelle(bool avecCode, bool avecNom, bool avecLibelle, const std::string& separateur,
                             bool (*libelleDe)(Cardinal, std::string&), const std::function<std::string()>& texteDe) {
  // Both callers have checked the kind before coming here, which also proves that R() is not null.
  const std::string code = avecCode ? Trim(Champ(R()->Code, 16)) : "";
  std::string libelle;
  if (avecLibelle) {
    // The answer of `libelleDe` is not looked at; only what it leaves in `libelle` counts. A label
    // longer than 73 characters is cut to 73.
    libelleDe(XiNumeroCourant(Ressources()), libelle);
    if (libelle.size() > 73) libelle.resize(73);
  }
  std::string texte;
  // The name is also asked when it was not wanted but neither code nor label has anything to show,
  // so that the display does not come out blank for want of a code.
  if (avecNom || (code.empty() && libelle.empty())) texte = texteDe();
  std::string resultat = CodeEtTexte(code, texte, separateur);
  if (!libelle.empty()) {
    // Code "6A", name "Sixieme", label "Latin" and separator "-" give "6A - Sixieme" first, then
    // "6A - Sixieme - Latin". A label standing alone gets no separator.
    resultat = resultat.empty() ? libelle : Trim(resultat) + " " + Trim(separateur + " " + libelle);
  }
  return resultat;
}

void Joindre(std::string& liste, const std::string& texte) {
  // The test is on the list and not on a count, so empty texts at the start add no comma. Once the
  // list has content, each further text brings its ", ", even an empty one.
  if (!liste.empty()) liste += ", ";
  liste += texte;
}

std::string TextesMatieres(const THook<std::string(Cardinal)>& texteDe) {
  std::string liste;
  if (!R() || XiNumeroCourant(Ressources()) == 0) return liste;
  // The walk and the text hooks may move the resource table; the guard puts it back when the
  // function returns.
  TGardePosition garde(UniteRessources);
  PourChaqueMatiereDeRessource(R()->Genre, XiNumeroCourant(Ressources()), [&](Cardinal matiere) {
    Joindre(liste, texteDe(matiere));
    return false;
  });
  return liste;
}

}  // namespace

// --- field texts ---------------------------------------------------------------------------

std::string NomRessourceNumero(Cardinal numero) {
  return SurRessource(numero, [] { return NomRessourceCourante(); });
}

std::string PrenomProfesseur() { return R() ? Trim(LireChaineCourte(R()->Prenom, 30)) : ""; }

std::string TexteIdentifiantExterne() {
  const std::string identifiant = R() ? LireChaineCourte(R()->IdentifiantExterne, 80) : "";
  return identifiant.empty() ? " " : identifiant;
}

std::string TexteMotDePasse(bool masque) { return R() ? Masque(LireChaineCourte(R()->MotDePasse, 30), masque) : ""; }
std::string TexteEmail(bool masque) { return R() ? Masque(LireChaineCourte(R()->EMail, 50), masque) : ""; }
std::string TexteEmailNumero(Cardinal numero) {
  return SurRessource(numero, [] { return TexteEmail(false); });
}
std::string TexteNomJeuneFille() { return R() ? LireChaineCourte(R()->NomJeuneFille, 30) : ""; }
std::string TexteAdresse1() { return R() ? LireChaineCourte(R()->Adresse1, 60) : ""; }
std::string TexteAdresse2() { return R() ? LireChaineCourte(R()->Adresse2, 60) : ""; }
std::string TexteCodePostal() { return R() ? LireChaineCourte(R()->CodePostal, 5) : ""; }
std::string TexteVille() { return R() && R()->Ville != 0 ? LibelleLieu(Cardinal(R()->Ville)) : ""; }
std::string TexteTelephoneFixe() { return R() ? LireChaineCourte(R()->Fixe, 20) : ""; }
std::string TexteTelephonePortable() { return R() ? LireChaineCourte(R()->Portable, 20) : ""; }
std::string TexteDateRessource() { return R() && R()->Date > 0 ? DateToStr(R()->Date) : ""; }

std::string LibelleStatutProfesseur() {
  // A status of 0 or below means none, and is ruled out before the cast to an unsigned record
  // number.
  if (!EstProfesseur() || !Statuts() || R()->Statut() <= 0) return "";
  TFicheStatut statut{};
  if (!XiCopierFiche(Statuts(), Cardinal(R()->Statut()), &statut)) return "";
  return LireChaineCourte(statut.Nom, 30);
}

std::string LibelleCiviliteProfesseur() {
  return EstProfesseur() && R()->Civilite() > 0 ? TexteCivilite(Cardinal(R()->Civilite())) : "";
}
std::string LibelleCiviliteProfesseurNumero(Cardinal numero) {
  return SurRessource(numero, [] { return LibelleCiviliteProfesseur(); });
}

void CodeRessourceCourante(std::string& texte) {
  if (EstGroupeClasseOuPartie()) texte += LireChaineCourte(R()->Code, 16);
}

std::string NomPartitionDePartie() {
  if (!EstPartie()) return "";
  return ServicesNomsRessources.NomPartition(R()->Partition);
}

std::string NomClasseDePartie() {
  // Number 0 means there is no current record, so there is nothing to start from.
  if (!R() || XiNumeroCourant(Ressources()) == 0) return "";
  TGardePosition garde(UniteRessources);
  // This step moves the table to the carrying resource, hence the guard above. Passing false for
  // the class also ends the mutual calls: NomAvecParente asks for the class here, and this call
  // does not ask again.
  return AllerRessourceDeRattachement() ? NomAvecParente(false, false, false) : "";
}

std::string NomGroupeDeSalle() {
  if (!EstSalle()) return "";
  const Cardinal groupe = GroupeDeSalleCourante();
  return groupe != 0 ? NomRessourceNumero(groupe) : "";
}

std::string NomFamilleRessource(std::span<const Cardinal, 7> familles) {
  if (!R()) return "";
  const Integer genre = R()->Genre == GenreProfesseur ? 1 : R()->Genre == GenreSalle ? 4 : 2;
  // The index is 1, 2 or 4, which stays within the seven entries.
  const Cardinal famille = familles[genre];
  // When both tables exist their answer is final: a resource without a sub-family gives an empty
  // text and the hook below is not tried.
  if (RelationsFamille() && SousFamilles()) {
    TFicheSousFamille sousFamille{};
    const Cardinal numero = SousFamilleDElement(famille, XiNumeroCourant(Ressources()));
    return numero != 0 && XiCopierFiche(SousFamilles(), numero, &sousFamille) ? LireChaineCourte(sousFamille.Nom, 13)
                                                                             : "";
  }
  return ServicesAffichage.NomSousFamilleElement(famille, genre);
}

// --- display names ---------------------------------------------------------------------------

std::string NomCompletProfesseur(bool civilite, bool prenom) {
  if (!EstProfesseur()) return "";
  std::string texte = LireChaineCourte(R()->Nom, 30);
  // The first name goes behind before the civility goes in front: "Durand" becomes "Durand Paul",
  // then "M. Durand Paul".
  if (prenom) texte = AvecEspace(texte, PrenomProfesseur());
  if (civilite) texte = AvecEspace(LibelleCiviliteProfesseur(), texte);
  return texte;
}
std::string NomCompletProfesseurNumero(Cardinal numero, bool civilite, bool prenom) {
  return SurRessource(numero, [=] { return NomCompletProfesseur(civilite, prenom); });
}

std::string NomAfficheProfesseur(bool avecCode, bool civilite, bool complet, const std::string& separateur,
                                 bool prenom) {
  if (!EstProfesseur()) return "";
  const std::string code = avecCode ? Trim(LireChaineCourte(R()->Code, 16)) : "";
  std::string texte;
  if (complet) {
    texte = Trim(NomCompletProfesseur(civilite, prenom));
  } else if (avecCode && code.empty()) {
    // Without the full name, the bare name replaces a code that was asked for but is empty. If
    // neither code nor full name was asked, the text stays empty.
    texte = Trim(LireChaineCourte(R()->Nom, 30));
  }
  return CodeEtTexte(code, texte, separateur);
}
std::string NomAfficheProfesseurNumero(Cardinal numero, bool code, bool civilite, bool complet,
                                       const std::string& separateur, bool prenom) {
  return SurRessource(numero, [&] { return NomAfficheProfesseur(code, civilite, complet, separateur, prenom); });
}

std::string NomAvecParente(bool avecCode, bool partition, bool classe) {
  if (!EstGroupeClasseOuPartie()) return "";
  const std::string nom = LireChaineCourte(R()->Nom, 30);
  if (nom.empty()) return "";
  std::string texte;
  if (avecCode) {
    CodeRessourceCourante(texte);
    if (!texte.empty()) texte += " ";
  }
  texte += nom;
  // The partition is put in front first and the class after it, so the class ends up outermost:
  // "<6A> <Langues> LV1". Swapping these two lines would swap the prefixes.
  if (partition && Genre() == GenrePartieTD) texte = "<" + NomPartitionDePartie() + "> " + texte;
  if (classe && EstPartie()) texte = "<" + NomClasseDePartie() + "> " + texte;
  return texte;
}
std::string NomAvecParenteNumero(Cardinal numero, bool code, bool partition, bool classe) {
  return SurRessource(numero, [=] { return NomAvecParente(code, partition, classe); });
}

std::string NomAfficheClasse(bool code, bool nom, bool libelle, const std::string& separateur, bool classe,
                             bool partition) {
  if (!EstGroupeClasseOuPartie()) return "";
  return CodeTexteLibelle(code, nom, libelle, separateur, LibelleClasseDe, [=] {
    // The code is refused here because CodeTexteLibelle already places it in front; asking for it
    // would show it twice.
    return EstPartie() ? Trim(NomAvecParente(false, partition, classe)) : Trim(LireChaineCourte(R()->Nom, 30));
  });
}
std::string NomAfficheClasseNumero(Cardinal numero, bool code, bool nom, bool libelle,
                                   const std::string& separateur, bool classe, bool partition) {
  return SurRessource(numero, [&] { return NomAfficheClasse(code, nom, libelle, separateur, classe, partition); });
}

std::string NomSalleAvecGroupe(bool groupe) {
  if (!EstSalle()) return "";
  std::string texte = LireChaineCourte(R()->Nom, 30);
  if (texte.empty()) return "";
  // The group is tested first so that a room without one does not end in " ()". Room "B12" in
  // group "Sciences" gives "B12 (Sciences)".
  if (groupe && GroupeDeSalleCourante() != 0) texte += " (" + NomGroupeDeSalle() + ")";
  return texte;
}
std::string NomSalleAvecGroupeNumero(Cardinal numero, bool groupe) {
  return SurRessource(numero, [=] { return NomSalleAvecGroupe(groupe); });
}

std::string NomAfficheSalle(bool code, bool nom, bool libelle, const std::string& separateur, bool groupe) {
  if (!EstSalle()) return "";
  return CodeTexteLibelle(code, nom, libelle, separateur, LibelleSalleDe,
                          [=] { return Trim(NomSalleAvecGroupe(groupe)); });
}
std::string NomAfficheSalleNumero(Cardinal numero, bool code, bool nom, bool libelle, const std::string& separateur,
                                  bool groupe) {
  return SurRessource(numero, [&] { return NomAfficheSalle(code, nom, libelle, separateur, groupe); });
}

// --- lists of names ----------------------------------------------------------------------------

std::string NomsElevesDeRessource() {
  std::string liste;
  PourChaqueEleveDeLaRessourceCourante([&liste] {
    // NomPrenomEleve takes no argument: it relies on the walk having placed the student to be
    // named.
    Joindre(liste, NomPrenomEleve());
    return false;
  });
  return liste;
}

std::string NomsElevesDuGroupe() {
  std::string liste;
  // The outer walk makes each member the current resource, which is what the inner walk reads.
  // Nothing here removes duplicates between members.
  PourChaqueMembreDuGroupeCourant([&liste] {
    PourChaqueEleveDeLaRessourceCourante([&liste] {
      Joindre(liste, NomPrenomEleve());
      return false;
    });
    return false;
  });
  return liste;
}

void ListeMatieresDeRessource(TypeTableIndices& liste) {
  // Emptied before the test below, so that without a current resource the caller gets an empty
  // list and not its former contents.
  TableIndVider(liste);
  if (!R() || XiNumeroCourant(Ressources()) == 0) return;
  TGardePosition garde(UniteRessources);
  PourChaqueMatiereDeRessource(R()->Genre, XiNumeroCourant(Ressources()), [&liste](Cardinal matiere) {
    const Cardinal position =
        ServicesNomsRessources.PositionMatiere(matiere);
    // Position 0 means the subject is not in the index, and it is left out. With the default hook
    // this holds for each subject, so the list stays empty.
    if (position != 0) TableIndInsererTrie(position, liste);
    return false;
  });
}

// While the hook has its default, each text is empty and Joindre adds no comma, so the result is
// empty too.
std::string NomsMatieresDeRessource() { return TextesMatieres(ServicesNomsRessources.NomMatiere); }
std::string LibellesMatieresDeRessource() { return TextesMatieres(ServicesNomsRessources.LibelleMatiere); }
std::string CodesMatieresDeRessource() { return TextesMatieres(ServicesNomsRessources.CodeMatiere); }
