/*
 * Reads a class's partitions and parts from the resource and partition tables into the rows of the
 * current context, and carries out the deletions and numbered creations asked for on them. The
 * Remplir functions write to ContexteParties and do nothing while it is null. The deletions ask
 * first, act, then look the records up again to learn what really went. The creation checks the
 * typed pattern and number, then runs a counter through CodeNumerote and NomNumerote for every new
 * part. A deletion or creation leaves the rows as they were, so the caller fills them again
 * afterwards.
 */
#include "viewmodel/curricula/SubdivisionClasses.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/ContenuOuMessage.h"

TContexteParties* ContexteParties = nullptr;

namespace {

constexpr Integer MessageInformation = 3;
constexpr Integer MessageConfirmation = 1;

void Informer(const std::string& texte, const std::string& titre = "") {
  AfficherMessage(MessageInformation, texte, titre, MB_Ok);
}

// Anything but an explicit Yes counts as a refusal.
bool Confirmer(const std::string& question) {
  return AfficherMessage(MessageConfirmation, question, "", MB_Oui | MB_Non) == ID_Oui;
}

// The question: the warning when some are in use, "do you want to delete",
// one blank and the singular or plural ending.
std::string Question(const std::string& avertissement, bool un, const std::string& singulier,
                     const std::string& pluriel) {
  // The warning is joined to the question without a separator, so a blank or line break between
  // them has to come from the warning's own text.
  return avertissement + TraduireCle("SupConstVoulez-vous_supprimer3") + " " + (un ? singulier : pluriel);
}

// `lire` runs with the part as the current resource, so it reads Ressources() directly; a record
// that cannot be read gives the empty string.
template <typename F>
std::string SurPartie(Cardinal partie, F lire) {
  return UniteRessources.SurNumero(partie, std::string(), lire);
}

// The kind can only be tested once the record is current, hence the test inside SurNumero. A
// nameless class is refused like any other kind, which leaves the lists of the Remplir functions
// empty for it.
bool EstClasse(Cardinal classe) {
  return classe != 0 && UniteRessources.SurNumero(classe, false, [] {
           return Ressources()->Genre == GenreClasse && !EstRessourceSansNom();
         });
}

// The parts of a partition in the resources' name order.
std::vector<Cardinal> PartiesDePartition(Cardinal partition) {
  std::vector<Cardinal> parties;
  if (!TablePartitions() || !Ressources()) return parties;
  // Both tables move below, the partitions by LirePartition and the resources by the walk; the two
  // guards put the caller's positions back on every return.
  TGardePartition garde;
  TGardePosition gardeRessource(UniteRessources);
  if (!LirePartition(partition)) return parties;
  ParcourirPartiesDePartition([&parties] {
    // The walk makes each part the current resource, so its number is taken from the table's
    // position. Returning false lets the walk go on to the next part.
    parties.push_back(UniteRessources.Courant());
    return false;
  });
  return parties;
}

// The parts of the set that are free (no course), and whether some are not.
std::vector<Cardinal> PartiesLibres(const TypeTableIndices& parties, bool& occupees) {
  std::vector<Cardinal> libres;
  occupees = false;
  for (Cardinal p : NumerosDe(parties)) {
    if (EstRessourceUtiliseeNumero(p))
      occupees = true;
    else
      libres.push_back(p);
  }
  // std::unique removes only neighbours, so the numbers are sorted first: {7, 3, 7} becomes {3,
  // 7}. A part left in twice would be deleted twice and would turn a singular question into a
  // plural one.
  std::sort(libres.begin(), libres.end());
  libres.erase(std::unique(libres.begin(), libres.end()), libres.end());
  return libres;
}

// Translation keys, not texts: they are translated only when the message is shown.
struct TClesSuppressionParties {
  const char* Impossible;
  const char* CertainsOccupes;
  const char* Singulier;
  const char* Pluriel;
};

// An empty set answers false without a message. Parts in use are set aside by PartiesLibres and
// only bring the warning, so the deletion loop never meets them.
bool DemanderSuppressionParties(const TypeTableIndices& parties, const TClesSuppressionParties& cles) {
  if (parties.NombreElements == 0) return false;
  bool occupees = false;
  const std::vector<Cardinal> libres = PartiesLibres(parties, occupees);
  if (libres.empty()) {
    Informer(TraduireCle(cles.Impossible));
    return false;
  }
  // The ending follows the number of free parts, not of selected ones: three selected with two in
  // use give the warning and the singular ending.
  if (!Confirmer(Question(occupees ? TraduireCle(cles.CertainsOccupes) : std::string(), libres.size() == 1,
                          TraduireCle(cles.Singulier), TraduireCle(cles.Pluriel))))
    return false;
  bool supprimee = false, refusee = false;
  for (Cardinal p : libres) {
    // The outcome is read back from the table rather than from the call. Both flags can be set in
    // one run, and the answer is still true when some parts went and others were refused.
    SupprimerRessourceNumero(p);
    (EstRessourceExistante(p) ? refusee : supprimee) = true;
  }
  if (refusee) Informer(TraduireCle("SupAffPartiesSuppressionsRefusees"));
  return supprimee;
}

// The length must not be negative: the conversion would make it huge and the text would come back
// whole.
std::string TexteCoupe(const std::string& texte, Integer longueur) {
  return texte.size() > std::size_t(longueur) ? texte.substr(0, std::size_t(longueur)) : texte;
}

// The pattern with its first "##" replaced by the counter; false when it
// has none.
bool RemplacerMarque(const std::string& modele, Integer compteur, std::string& texte) {
  // "Gr##" with counter 7 gives "Gr07"; a second "##" stays as typed. Without a mark `texte` is
  // left untouched, which CodeNumerote relies on.
  const std::size_t marque = modele.find("##");
  if (marque == std::string::npos) return false;
  texte = modele.substr(0, marque) + CompteurDeuxChiffres(compteur) + modele.substr(marque + 2);
  return true;
}

// A text of exactly `longueur` characters passes unchanged. The text is already corrected when the
// message appears.
bool Couper(std::string& texte, Integer longueur, const char* cle) {
  if (texte.size() <= std::size_t(longueur)) return false;
  texte = TexteCoupe(texte, longueur);
  Informer(TraduireCle(cle));
  return true;
}

}  // namespace

// --- the rows ---------------------------------------------------------------------------

void RemplirPartitionsDeClasse(Cardinal classe) {
  if (!ContexteParties) return;
  // Cleared before the checks, so that an invalid class shows an empty list and not the rows of
  // the previous one.
  ContexteParties->Partitions.clear();
  if (!TablePartitions() || !EstClasse(classe)) return;
  TGardePartition garde;
  for (Cardinal p : PartitionsDeClasse(classe))
    if (LirePartition(p) && TablePartitions()->Nom[0] != 0) ContexteParties->Partitions.push_back(p);
}

void RemplirTDDePartitions(const TypeTableIndices& partitions) {
  if (!ContexteParties) return;
  ContexteParties->TD.clear();
  // Elements[0] may only be read when the set holds something.
  if (partitions.NombreElements == 0) return;
  for (Cardinal p : PartiesDePartition(partitions.Elements[0]))
    ContexteParties->TD.push_back(
        {p, UniteRessources.SurNumero(p, false, [] { return Ressources()->HorsEnseignement != 0; })});
}

void RemplirOptionsDeClasse(Cardinal classe) {
  if (!ContexteParties) return;
  ContexteParties->Options.clear();
  if (!TablePartitions() || !EstClasse(classe)) return;
  // 0 means that the class has no options partition; the list then stays empty.
  const Cardinal options = NumeroPartitionOptions(classe);
  if (options != 0) ContexteParties->Options = PartiesDePartition(options);
}

// --- cell texts ---------------------------------------------------------------------------

std::string NomPartitionAffiche(Cardinal partition) {
  return UnitePartitions.SurNumero(partition, std::string(),
                                   [] { return LireChaineCourte(TablePartitions()->Nom, 30); });
}

std::string TexteCodePartie(Cardinal partie) {
  return SurPartie(partie, [] { return LireChaineCourte(Ressources()->Code, 16); });
}

std::string TexteNomPartie(Cardinal partie) {
  return SurPartie(partie, [] { return LireChaineCourte(Ressources()->Nom, 30); });
}

std::string TexteEffectifSaisiPartie(Cardinal partie) {
  return SurPartie(partie, [] { return std::to_string(Ressources()->EffectifSaisi); });
}

std::string TexteEffectifCalculePartie(Cardinal partie) {
  return SurPartie(partie, [] { return std::to_string(Ressources()->EffectifCalcule); });
}

Cardinal LigneParNom(const std::vector<std::string>& noms, const std::string& texte) {
  // The names must already be in display order, as the first hit ends the search. With {"Anglais",
  // "Maths"}, "b" gives 2, and so does "z" through the fallback to the last row.
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (CollateWordCI(noms[i], texte) >= 0) return Cardinal(i + 1);
  return Cardinal(noms.size());
}

// --- deletion questions -------------------------------------------------------------------

bool DemanderSuppressionPartitions(const TypeTableIndices& partitions) {
  const std::vector<Cardinal> liste = NumerosDe(partitions);
  if (liste.empty()) return false;
  const auto occupees =
      std::count_if(liste.begin(), liste.end(), [](Cardinal p) { return PartitionUtilisee(p); });
  // Refused only when every partition is in use. With one free partition among them, the whole
  // selection goes to the question and then to the loop, those in use included.
  if (std::size_t(occupees) == liste.size()) {
    Informer(TraduireCle("SupAffPartiesSuppressionImpossible"));
    return false;
  }
  const std::string avertissement =
      occupees > 0 ? TraduireCle("SupAffPartiesCertainesPartitionsOccupees") : std::string();
  if (!Confirmer(Question(avertissement, liste.size() == 1,
                          TraduireCle("SupAffPartiesVoulezVousSupprimerLaPartitionSelec"),
                          TraduireCle("SupAffPartiesVoulezVousSupprimerLesPartitionsSelec"))))
    return false;
  // A partition whose record can still be read after its turn counts as refused, which also covers
  // one skipped for lack of the right.
  bool supprimee = false, refusee = false;
  for (Cardinal p : liste) {
    // The partition's deletion takes its parts first; without the right to
    // delete parts they would stay behind without their partition.
    if (DroitSupprimerTD() || PartiesDePartition(p).empty()) SupprimerPartition(p);
    (UnitePartitions.SurNumero(p, false, [] { return true; }) ? refusee : supprimee) = true;
  }
  if (refusee) Informer(TraduireCle("SupAffPartiesSuppressionsRefusees"));
  return supprimee;
}

bool DemanderSuppressionTD(const TypeTableIndices& parties) {
  return DemanderSuppressionParties(parties, {Q_CLE_TRADUCTION("SupAffPartiesSuppressionImpossible2"),
                                              Q_CLE_TRADUCTION("SupAffPartiesCertainsTDsOccupes"),
                                              Q_CLE_TRADUCTION("SupAffPartiesVoulezVousSupprimerLeTdSelec"),
                                              Q_CLE_TRADUCTION("SupAffPartiesVoulezVousSupprimerLesTdsSelec")});
}

bool DemanderSuppressionOptions(const TypeTableIndices& parties) {
  return DemanderSuppressionParties(parties, {Q_CLE_TRADUCTION("SupAffPartiesSuppressionImpossible3"),
                                              Q_CLE_TRADUCTION("SupAffPartiesCertainesOptionsOccupees"),
                                              Q_CLE_TRADUCTION("SupAffPartiesVoulezVousSupprimerOptionSelec"),
                                              Q_CLE_TRADUCTION("SupAffPartiesVoulezVousSupprimerOptionsSelec")});
}

// --- numbered creation ----------------------------------------------------------------------

std::string NomParDefautParties(bool modeTD, const std::string& nomClasse, const std::string& nomPartition) {
  // Each branch fills at most 30 characters, " Op##" and " TD##" taking 5. With a partition name
  // of 4, the class name is cut to 20: 20 + 1 + 4 + 5 = 30. At 24 nothing is left of the class
  // name and the pattern starts with the blank.
  if (!modeTD) return TexteCoupe(nomClasse, 25) + " Op##";
  const Integer n = Integer(nomPartition.size());
  if (n >= 25) return TexteCoupe(nomPartition, 25) + " TD##";
  return TexteCoupe(nomClasse, 24 - n) + " " + nomPartition + " TD##";
}

// 7 gives "07" and 12 gives "12"; the text grows to three digits from 100, which
// LimitePartiesNumerotees keeps out of the series.
std::string CompteurDeuxChiffres(Integer compteur) {
  return (compteur >= 0 && compteur < 10 ? "0" : "") + std::to_string(compteur);
}

std::string CodeNumerote(const std::string& modele, const std::string& codeClasse, Integer compteur) {
  std::string code = modele;
  // A pattern equal to the class's code is kept even if it contains "##". The result of
  // RemplacerMarque can be ignored because `code` already holds the pattern as typed.
  if (modele != codeClasse) RemplacerMarque(modele, compteur, code);
  return TexteCoupe(code, LongueurCodePartie);
}

std::string NomNumerote(const std::string& modele, Integer compteur) {
  std::string nom;
  // "Groupe" with counter 3 gives "03Groupe". The cut comes after the counter is added, so a
  // pattern of 30 characters without a mark loses its last two.
  if (!RemplacerMarque(modele, compteur, nom)) nom = CompteurDeuxChiffres(compteur) + modele;
  return TexteCoupe(nom, LongueurNomPartie);
}

bool ControlerCodeParties(std::string& texte) {
  return Couper(texte, LongueurCodePartie, Q_CLE_TRADUCTION("EcrCrComLimitationNBCaracteres"));
}

bool ControlerNomParties(std::string& texte) {
  return Couper(texte, LongueurNomPartie, Q_CLE_TRADUCTION("EcrCrComLimitationNBCaracteres2"));
}

// The test is on the text as typed, "100" becoming "99". Text that is not a number is left to
// CreerPartiesNumerotees, which parses it.
bool ControlerNombreParties(std::string& texte) {
  if (texte == "0") {
    texte = "1";
    Informer(TraduireCle("EcrCrComNBPartiesErrone"));
    return true;
  }
  if (texte.size() > 2) {
    texte = "99";
    Informer(TraduireCle("EcrCrComNBMaxDeParties"));
    return true;
  }
  return false;
}

TResultatCreationParties CreerPartiesNumerotees(const TDemandeCreationParties& demande,
                                                const std::function<void()>& bip) {
  TResultatCreationParties resultat;
  if (demande.ModeleNom.empty()) {
    Informer(TraduireCle("EcrCrComNomPartiesErrone"));
    return resultat;
  }
  Integer nombre = 0;
  if (!TryStrToInt(Trim(demande.Nombre), nombre)) {
    Informer(TraduireCle("EcrCrComNBPartiesErrone"));
    return resultat;
  }
  // Unlike the two checks above, a missing table, a resource that is not a class or a missing
  // partition ends the creation without a message.
  if (!Ressources() || !TablePartitions() || !EstClasse(demande.Classe)) return resultat;
  const Cardinal partition = demande.ModeTD ? demande.Partition : NumeroPartitionOptions(demande.Classe);
  if (partition == 0) return resultat;
  const std::string codeClasse =
      UniteRessources.SurNumero(demande.Classe, std::string(), [] { return LireChaineCourte(Ressources()->Code, 16); });
  // Numbering goes on from the count of existing parts: with 3 parts the first new one is numbered
  // 04.
  Integer compteur = NombrePartiesDePartition(partition);
  for (Integer n = 0; n < nombre; ++n) {
    // Incremented before the test and before the creation, so a refused creation still uses its
    // number. With 97 parts and 5 asked for, 98 and 99 are tried, then 100 sets LimiteAtteinte and
    // ends the loop.
    if (++compteur > LimitePartiesNumerotees) {
      resultat.LimiteAtteinte = true;
      break;
    }
    // The turn before may have left the resource table on another record, so the class is made
    // current again before each creation.
    XiLire(Ressources(), demande.Classe);
    if (!CreerRessource(demande.ModeTD ? GenrePartieTD : GenrePartieOption,
                        CodeNumerote(demande.ModeleCode, codeClasse, compteur),
                        NomNumerote(demande.ModeleNom, compteur), 0, true, Integer(partition), ""))
      continue;
    ++resultat.Creees;
    // Takes no record number and so works on the current resource; it has to run before
    // AllerRessourceDeRattachement moves away from the new part.
    if (demande.ModeTD) ModifierHorsEnseignement(demande.HorsEnseignement ? 1 : 0);
    if (AllerRessourceDeRattachement()) ChangerExtractionRessource(true);
  }
  // Told after the loop, so the parts that did fit are already made and the message appears once.
  if (resultat.LimiteAtteinte) {
    // Calling an empty std::function would throw, so a caller may pass none.
    if (bip) bip();
    const char* cle = demande.ModeTD ? Q_CLE_TRADUCTION("EcrCrComLimiteTDAtteinte")
                                     : Q_CLE_TRADUCTION("EcrCrComLimiteOptionAtteinte");
    Informer(TraduireCle(cle), TraduireCle("SupConstCreationImpossible"));
  }
  // The caller finds the resource table on the class, whatever the last turn did.
  XiLire(Ressources(), demande.Classe);
  return resultat;
}

void AfficherModeCreationComposant(bool modeTD, TVueCreationComposant& v) {
  for (TEtatControle* c : {&v.PanelListe, &v.CheckBoxHorsEnseignement, &v.CheckBoxHorsEnseignement2})
    c->Visible = modeTD;
  // Unticked in both modes, so a tick from an earlier use does not carry over. BtnValider is left
  // to AfficherChoixCreationComposant.
  v.CheckBoxHorsEnseignement.Coche = false;
}

void AfficherChoixCreationComposant(bool modeTD, bool partitionChoisie, TVueCreationComposant& v) {
  v.BtnValider.Actif = !modeTD || partitionChoisie;
}

TVueAffichageComposantes VueAffichageComposantes(bool groupe) {
  TVueAffichageComposantes v;
  MontrerContenuOuMessage(groupe, v.LabelMessageAucuneSelection, {&v.TitreListeComposantes, &v.ListeComposantes});
  return v;
}
