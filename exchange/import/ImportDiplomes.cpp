// The diplomas (classes, TD parts and option parts) and the resources a list
// element designates (students' diplomas, courses' teachers, diplomas and
// rooms).
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "framework/Traduction.h"

namespace {

const TypeValeursLigneImport& V() { return ValeursLigneImport; }
TFicheRessource* R() { return Ressources(); }
std::string Texte(const Byte* champ, Integer maximum) { return LireChaineCourte(champ, maximum); }

// The partition of a part's record (its number), 0 when none.
Cardinal PartitionDePartie() { return R()->Partition != 0 ? PartitionDeNumero(R()->Partition) : 0; }

// SurNumero gets an empty text as its fallback, so a record without a calendar compares as
// different from a name given by the line.
std::string NomCalendrierDeNumero(Cardinal calendrier) {
  return UniteCalendriers.SurNumero(calendrier, std::string(), [] { return Texte(Calendriers()->Nom, 30); });
}

// A calendar by name, else the calendar with the empty name; 0 when none.
Cardinal TrouverCalendrierImport(const std::string& nom) {
  TGardePosition garde(UniteCalendriers);
  if (AllerCalendrierParNom(nom) || AllerCalendrierParNom("")) return UniteCalendriers.Courant();
  return 0;
}

// A curriculum is looked up but not created: an unknown name gives 0.
Cardinal TrouverCursusImport(const std::string& nom) {
  TGardePosition garde(UniteCursus);
  return AllerCursusParNom(nom) ? UniteCursus.Courant() : 0;
}

}  // namespace

// Counts by the kind actually created, because one course or student line can create several
// kinds, such as a class and then one of its parts. A kind without a case here is not counted.
void CompterRessourceCreee(Byte genre) {
  TCompteursImport& c = CompteursImport;
  switch (genre) {
    case GenreProfesseur: ++c.ProfesseursCrees; break;
    case GenreClasse: ++c.ClassesCreees; break;
    case GenrePartieTD: ++c.PartiesTDCreees; break;
    case GenrePartieOption: ++c.PartiesOptionCreees; break;
    case GenreSalle: ++c.SallesCreees; break;
    default: break;
  }
}

// Gives the partition of that name in the class, or 0 without a class, when creation is not
// allowed or when it fails. CreerPartition just tells whether it succeeded, hence the second
// search for the number.
Cardinal TrouverOuCreerPartitionImport(const std::string& nom, Cardinal classe, bool creer) {
  if (classe == 0) return 0;
  if (const Cardinal p = NumeroPartitionParClasseEtNom(classe, nom)) return p;
  if (!creer || !CreerPartition(nom, classe)) return 0;
  ++CompteursImport.PartitionsCreees;
  return NumeroPartitionParClasseEtNom(classe, nom);
}

// ---------------------------------------------------------------- a designated diploma

namespace {

// The class, TD part or option part (kind, name, code) of a partition
// (record number; 0 for a class); created when allowed (counted). Leaves it
// current.
bool TrouverOuCreerDiplomeReference(Byte genre, const std::string& nom, const std::string& code, bool creer,
                                    Cardinal partition, bool& existait) {
  // Reset first, so a failed call also reports that nothing existed.
  existait = false;
  // A part is searched within its partition, by the partition's own number and not its record
  // number; a class has no partition to narrow the search.
  const bool trouve = genre == GenreClasse ? AllerRessource(GenreClasse, code, nom, "")
                                           : AllerPartie(TGenreRessource(genre), code, nom, NumeroDePartition(partition));
  if (trouve) {
    existait = true;
    return true;
  }
  // CreerRessource takes the record number of the partition, unlike AllerPartie above, and 0 for a
  // class.
  if (!creer || !CreerRessource(TGenreRessource(genre), code, nom, 0, false, genre == GenreClasse ? 0 : partition, ""))
    return false;
  CompterRessourceCreee(genre);
  return true;
}

}  // namespace

// Works from the outside in: the class, then the partition in that class, then the part. On
// success the designated class or part is the current resource, which MettreAJour and Creer rely
// on.
bool TrouverOuCreerDiplomeDeLigne(const TDesignationDiplome& d, const std::string& codeClasse,
                                  const std::string& codePartie, bool creer, bool& existait) {
  existait = false;
  if (d.Classe.empty()) return false;
  if (d.Genre == GenreClasse) return TrouverOuCreerDiplomeReference(GenreClasse, d.Classe, codeClasse, creer, 0, existait);
  // A TD part can't be placed without a partition name, while an option part needs just its class
  // and its own name.
  if (d.Partie.empty() || (d.Genre == GenrePartieTD && d.Partition.empty())) return false;
  // This call also sets existait, for the class, but the last call sets it again for the part. A
  // new part in a class already present therefore ends with existait false, and Creer goes on to
  // fill in the part.
  if (!TrouverOuCreerDiplomeReference(GenreClasse, d.Classe, codeClasse, creer, 0, existait)) return false;
  const Cardinal classe = UniteRessources.Courant();
  // Just the partition of a TD part may be created; for an option part it has to be there already,
  // otherwise the line's diploma is not found. The class number was saved before because searching
  // for the part changes the current resource.
  const Cardinal partition = TrouverOuCreerPartitionImport(d.Partition, classe, creer && d.Genre == GenrePartieTD);
  if (partition == 0) return false;
  return TrouverOuCreerDiplomeReference(d.Genre, d.Partie, codePartie, creer, partition, existait);
}

// ---------------------------------------------------------------- the diplomas kind

void TImportDiplomes::DebutDeLigne(TOWKFichierImport& fichier) {
  // The record is shared from one line to the next. Clearing these three fields keeps a line that
  // does not give them from taking over the values of the line before.
  TImportGenre::DebutDeLigne(fichier);
  ValeursLigneImport.CursusDiplome.clear();
  ValeursLigneImport.CalendrierDiplome.clear();
  ValeursLigneImport.LibelleLongDiplome.clear();
}

// A name or an identifier is enough to go on; an empty answer means the line is complete.
std::string TImportDiplomes::LigneIncomplete() const {
  return V().NomRessource.empty() && V().IdentRessource.empty() ? Q_CLE_TRADUCTION("EcrImportNomRessourceIdentVide")
                                                                : "";
}

// Tries the identifier first, then the name and code, and creates when neither leads to a stored
// diploma. The designation and the two codes are kept in members because MettreAJour and Creer
// read them.
void TImportDiplomes::ImporterLigne() {
  TGardePosition garde(UniteRessources);
  designation_ = LireDesignationDiplome(V().NomRessource);
  const TDesignationDiplome code = LireDesignationDiplome(V().CodeRessource);
  codeClasse_ = code.Classe;
  codePartie_ = code.Partie;
  const bool nom = !V().NomRessource.empty();
  if (!V().IdentRessource.empty()) {
    if (TrouverDiplomeParIdentifiant(V().IdentRessource)) {
      const bool classe = R()->Genre == GenreClasse;
      const std::string nomLigne = classe ? designation_.Classe : designation_.Partie;
      const std::string codeLigne = classe ? codeClasse_ : codePartie_;
      // With a known identifier, a different name alone is a renaming, and so is one whose line
      // gives no code. When the name and a given code both differ, the identifier is taken to
      // belong to another element and the line is ignored. Stored A with code 1: a line B with
      // code 1 updates it, a line B with code 2 is ignored.
      if (nom && NomRessourceCourante() != nomLigne && !codeLigne.empty() && CodeRessourceCourante() != codeLigne)
        Ignorer(MotifIdentifiantAutreElement);
      else
        MettreAJour();
      return;
    }
    // An unknown identifier with a name goes on to the search by name, and the diploma found or
    // created there may receive the identifier.
    if (!nom) {
      Ignorer(MotifIdentifiantInconnuSansNom);
      return;
    }
  }
  const bool portant = ExisteRessourceDeMemeNom(GenreClasse, designation_.Classe) ||
                       (!designation_.Partie.empty() && (ExisteRessourceDeMemeNom(GenrePartieTD, designation_.Partie) ||
                                                         ExisteRessourceDeMemeNom(GenrePartieOption, designation_.Partie)));
  bool existait = false;
  // The search runs with creation off, so a failed attempt leaves nothing behind. When it
  // succeeds, the diploma it found is the current resource that MettreAJour changes.
  if (portant && TrouverOuCreerDiplomeDeLigne(designation_, codeClasse_, codePartie_, false, existait)) {
    MettreAJour();
    return;
  }
  Creer();
}

// Tries class, TD part and option part in that order and stops at the first match, which stays the
// current resource.
bool TrouverDiplomeParIdentifiant(const std::string& identifiant) {
  for (TGenreRessource genre : {GenreClasse, GenrePartieTD, GenrePartieOption})
    if (AllerRessourceIdentifiantExterne(genre, identifiant)) return true;
  return false;
}

// Compares the line with the current resource and writes just the differences. The two refusals
// come before the first write, so an ignored line changes nothing.
void TImportDiplomes::MettreAJour() {
  const std::string stocke = Texte(R()->IdentifiantExterne, 80);
  // A stored identifier is not replaced by another one; an empty one is filled in further down.
  if (!V().IdentRessource.empty() && !stocke.empty() && stocke != V().IdentRessource) {
    Ignorer(MotifIdentifiantDejaAttribue);
    return;
  }
  const bool classe = R()->Genre == GenreClasse;
  // A line can't move a TD part to another partition: naming a partition other than the stored one
  // gets it ignored. Without a partition name the check is skipped.
  if (!classe && designation_.Genre == GenrePartieTD && !designation_.Partition.empty() &&
      LibellePartition(R()->Partition) != designation_.Partition) {
    Ignorer(MotifPartitionDifferente);
    return;
  }
  // The family and the long label are written by resource number, not through the current record.
  const Cardinal ressource = UniteRessources.Courant();
  // As the record keeps them: a text longer than its field is no
  // difference once stored.
  const std::string nom = (classe ? designation_.Classe : designation_.Partie).substr(0, sizeof(R()->Nom) - 1);
  // A class takes the whole code of the line, trimmed, whereas a part takes just the part element
  // that was read from it.
  const std::string code = (classe ? Trim(V().CodeRessource) : codePartie_).substr(0, sizeof(R()->Code) - 1);
  bool modifie = false;
  // Counts a change when the value differs and the write succeeds, so a refused write does not
  // make the diploma modified.
  auto appliquer = [&](bool difference, const std::function<bool()>& ecrire) {
    if (difference && ecrire()) modifie = true;
  };
  appliquer(!code.empty() && code != CodeRessourceCourante(), [&] { return ModifierCodeRessource(code); });
  appliquer(!nom.empty() && nom != NomRessourceCourante(), [&] { return ModifierNomRessource(nom); });
  appliquer(!V().IdentRessource.empty() && V().IdentRessource != stocke,
            [&] { return ModifierIdentifiantExterne(V().IdentRessource); });
  // Zero stands for a value the line does not give, so an import can't reset the headcount or the
  // two maximums to 0.
  appliquer(V().Effectif != 0 && R()->EffectifSaisi != Integer(V().Effectif),
            [&] { return ModifierEffectifSaisi(Integer(V().Effectif)); });
  appliquer(V().MaxJournalierRessource != 0 && R()->MaxJour != Integer(V().MaxJournalierRessource),
            [&] { return ModifierMaxHeuresJour(Integer(V().MaxJournalierRessource)); });
  appliquer(V().MaxHebdomadaireRessource != 0 && R()->MaxSemaine != Integer(V().MaxHebdomadaireRessource),
            [&] { return ModifierMaxHeuresHebdo(Integer(V().MaxHebdomadaireRessource)); });
  if (!V().CalendrierDiplome.empty() && NomCalendrierDeNumero(Cardinal(R()->Calendrier())) != V().CalendrierDiplome) {
    const Cardinal calendrier = TrouverCalendrierImport(V().CalendrierDiplome);
    appliquer(calendrier != Cardinal(R()->Calendrier()), [&] { return ModifierCalendrierRessource(calendrier); });
  }
  if (!V().CursusDiplome.empty() && NomCursus(Cardinal(R()->Cursus())) != V().CursusDiplome) {
    const Cardinal cursus = TrouverCursusImport(V().CursusDiplome);
    appliquer(cursus != Cardinal(R()->Cursus()), [&] { return ModifierCursusRessource(cursus); });
  }
  // The call stands before the test on classe, so the family is applied to parts too, but it marks
  // the diploma as modified for a class only.
  if (AppliquerFamilleImport(GF_Classe, ressource, V().FamilleRessource, true) && classe) modifie = true;
  if (!V().LibelleLongDiplome.empty()) {
    std::string libelle;
    // Writes the label when none is stored or when it differs; an identical one is neither written
    // nor counted.
    if ((!LibelleClasseDe(ressource, libelle) || libelle != V().LibelleLongDiplome) &&
        AffecterLibelleClasse(ressource, V().LibelleLongDiplome))
      modifie = true;
  }
  // A line that changes nothing raises no counter. Otherwise it counts once, however many fields
  // changed, with classes and parts counted apart.
  if (!modifie) return;
  if (classe)
    ++CompteursImport.Modifies;
  else
    ++CompteursImport.NbPartiesMisesAJour;
}

// Creates the diploma with its class and partition if they are missing, then fills in the values.
// If the diploma turns out to exist it stops there, so a stored one is not overwritten by this
// path.
void TImportDiplomes::Creer() {
  bool existait = false;
  if (!TrouverOuCreerDiplomeDeLigne(designation_, codeClasse_, codePartie_, true, existait) || existait) return;
  const Cardinal ressource = UniteRessources.Courant();
  if (!V().IdentRessource.empty()) ModifierIdentifiantExterne(V().IdentRessource);
  if (V().Effectif != 0) ModifierEffectifSaisi(Integer(V().Effectif));
  if (V().MaxJournalierRessource != 0) ModifierMaxHeuresJour(Integer(V().MaxJournalierRessource));
  if (V().MaxHebdomadaireRessource != 0) ModifierMaxHeuresHebdo(Integer(V().MaxHebdomadaireRessource));
  // An unknown calendar, like an unknown curriculum below, leaves the new diploma as it was
  // created.
  if (!V().CalendrierDiplome.empty())
    if (const Cardinal calendrier = TrouverCalendrierImport(V().CalendrierDiplome))
      ModifierCalendrierRessource(calendrier);
  if (!V().CursusDiplome.empty())
    if (const Cardinal cursus = TrouverCursusImport(V().CursusDiplome)) ModifierCursusRessource(cursus);
  AppliquerFamilleImport(GF_Classe, ressource, V().FamilleRessource, false);
  if (!V().LibelleLongDiplome.empty()) AffecterLibelleClasse(ressource, V().LibelleLongDiplome);
}

std::vector<Integer> TImportDiplomes::ValeursRapport() const {
  const TCompteursImport& c = CompteursImport;
  // As in the other reports, the values go in threes headed by a counter. Modifies counts updated
  // classes; updated parts have their own counter, which is not in this list.
  return {c.ClassesCreees, 11, 12, c.Modifies, 53, 54, c.PartiesTDCreees, 25, 26, c.PartiesOptionCreees, 23, 24,
          c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}

// ---------------------------------------------------------------- resources of lists

bool TrouverRessourceReference(Byte genre, const std::string& identifiant, const std::string& nom, bool ajouter,
                               Cardinal partition, const std::string& prenom, TContexteReference& contexte) {
  // Looks by identifier, then by name, and creates the resource when a name is given but not
  // found. A known identifier settles the matter: there is then no search by name and no creation.
  bool trouve = false;
  if (!identifiant.empty() && AllerRessourceIdentifiantExterne(TGenreRessource(genre), identifiant)) {
    // The name and code, where given, have to agree with the resource the identifier leads to. If
    // it belongs to A and the element says B, the answer is false and nothing is collected.
    trouve = nom.empty() || (NomRessourceCourante() == nom &&
                             (contexte.Code.empty() || CodeRessourceCourante() == contexte.Code));
  } else if (!identifiant.empty() && nom.empty()) {
    // An unknown identifier without a name gives nothing to create a resource from.
    trouve = false;
  } else if (!nom.empty()) {
    // The test relies on the part kinds forming a range from GenrePartieTD to GenrePartieOption.
    // Parts are searched within a partition, other kinds by code, name and first name.
    const bool existe = genre >= GenrePartieTD && genre <= GenrePartieOption
                            ? AllerPartie(TGenreRessource(genre), contexte.Code, nom, NumeroDePartition(partition))
                            : AllerRessource(TGenreRessource(genre), contexte.Code, nom, prenom);
    if (existe) {
      trouve = true;
    } else if (CreerRessource(TGenreRessource(genre), contexte.Code, nom, 0, false,
                              genre >= GenrePartieTD && genre <= GenrePartieOption ? partition : 0, prenom)) {
      CompterRessourceCreee(genre);
      // An identifier another resource already holds is not given to the new one, which is still
      // created and returned as found.
      if (!identifiant.empty() && EstIdentifiantExterneLibre(identifiant)) ModifierIdentifiantExterne(identifiant);
      ChangerExtractionRessource(true);
      trouve = true;
    }
  }
  // The flag ajouter governs the collecting alone; a missing resource is created even when it is
  // false.
  if (trouve && ajouter) contexte.Trouvees.insert(UniteRessources.Courant());
  return trouve;
}

// Resolves one element to a class or a part and collects it in contexte. For a part, the class and
// then the partition have to be known first, since the part is searched and created inside them.
bool ImporterElementDiplome(const std::string& nom, const std::string& code, const std::string& identifiant,
                            TContexteReference& contexte) {
  TDesignationDiplome d = LireDesignationDiplome(nom);
  const TDesignationDiplome c = LireDesignationDiplome(code);
  // When a code is given, its form decides the kind, even if the name alone reads as another one.
  if (!code.empty()) d.Genre = c.Genre;
  if (nom.empty() && code.empty()) {
    // With nothing but an identifier the kind is unknown, so the three are tried in turn. No name
    // is passed, so these attempts can't create anything.
    for (Byte genre : {Byte(GenreClasse), Byte(GenrePartieTD), Byte(GenrePartieOption)}) {
      contexte.Code.clear();
      if (TrouverRessourceReference(genre, identifiant, "", true, 0, "", contexte)) return true;
    }
    return false;
  }
  if (d.Genre == GenreClasse) {
    if (d.Classe.empty() && identifiant.empty()) return false;
    contexte.Code = c.Classe;
    return TrouverRessourceReference(GenreClasse, identifiant, d.Classe, true, 0, "", contexte);
  }
  const bool td = d.Genre == GenrePartieTD;
  // Without an identifier, a part needs its class and its own name, and a TD part its partition
  // name too.
  if ((d.Classe.empty() || d.Partie.empty() || (td && d.Partition.empty())) && identifiant.empty()) return false;
  Cardinal classe = 0, partitionPropre = 0;
  if (!identifiant.empty() && AllerRessourceIdentifiantExterne(TGenreRessource(d.Genre), identifiant)) {
    // A part found by identifier supplies its own partition, and that partition its class, so the
    // line may leave both out.
    partitionPropre = PartitionDePartie();
    classe = UnitePartitions.SurNumero(partitionPropre, Cardinal(0), [] { return TablePartitions()->Classe; });
  } else {
    contexte.Code = c.Classe;
    // The class is just a step towards the part: it has its own context and ajouter is false, so
    // the student or course is not attached to it. It is created if its name is unknown.
    TContexteReference classeSeule{c.Classe, {}};
    if (TrouverRessourceReference(GenreClasse, "", d.Classe, false, 0, "", classeSeule))
      classe = UniteRessources.Courant();
  }
  if (classe == 0) return false;
  // The stored partition is used for an option part, or for a TD part whose partition the line
  // leaves out. If the line names one, that partition is taken in the class found, and created
  // there when missing.
  const Cardinal partition = partitionPropre != 0 && (!td || d.Partition.empty())
                                 ? partitionPropre
                                 : TrouverOuCreerPartitionImport(td ? d.Partition : "", classe, td);
  if (partition == 0) return false;
  // The code has to be the part's by now, as TrouverRessourceReference compares and creates with
  // contexte.Code.
  contexte.Code = c.Partie;
  return TrouverRessourceReference(d.Genre, identifiant, d.Partie, true, partition, "", contexte);
}

// The lists come by value because the walk consumes them. Surplus codes do not prolong it.
bool ImporterListeDiplomes(std::string noms, std::string codes, std::string identifiants,
                           TContexteReference& contexte) {
  bool resultat = false;
  while (!noms.empty() || !identifiants.empty()) {
    const std::string nom = ExtraireElementListe(noms);
    const std::string code = ExtraireElementListe(codes);
    const std::string identifiant = ExtraireElementListe(identifiants);
    if (nom.empty() && identifiant.empty()) continue;
    TGardePosition garde(UniteRessources);
    // The answer is overwritten at each handled element, but resources already collected stay in
    // contexte. A good element followed by a bad one thus gives false with Trouvees not empty; the
    // student import then attaches nothing, while the course import may still attach them.
    resultat = ImporterElementDiplome(nom, code, identifiant, contexte);
  }
  return resultat;
}
