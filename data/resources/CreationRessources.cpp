// Creating and copying resources: the defaults of a new resource, the
// records a new resource gets in other tables, the copy's names.
#include "data/resources/CreationRessources.h"

#include <cstring>

#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/Sites.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupStatuts.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"

namespace {

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// 0 doubles as "no current resource" and "no resource table"; the copying functions below stop on
// it.
Cardinal Courante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

// Saves and restores the partitions table's current record when the
// partitions unit is there.
class TGardePartitions {
 public:
  // Save and restore are paired by scope, so the early returns of CreerRessource put the
  // partitions' position back as well.
  TGardePartitions() {
    ServicesPartitions.SauverPointeur();
  }
  ~TGardePartitions() {
    ServicesPartitions.RestaurerPointeur();
  }
  // Not copyable: a second object would restore a position that was saved only once.
  TGardePartitions(const TGardePartitions&) = delete;
  TGardePartitions& operator=(const TGardePartitions&) = delete;
};

// The outputs are zeroed first, so a caller reads 0 for both when the hook answers false without
// filling them.
bool LirePartition(Integer partition, Cardinal& classe, Integer& numero) {
  classe = 0;
  numero = 0;
  return ServicesPartitions.LirePartition(partition, classe, numero);
}

// The teacher defaults from the default status, with the statuses table
// positioned on it (T2 is proportional to the current status's ratio).
void DefautsProfesseur(TFicheRessource& f) {
  const bool cfa = ParametresBase()->CFA();
  f.NombreMois = ParametresEtablissement.NombreMoisProfesseurParDefaut;
  Integer service = ParametresEtablissement.ApportProfesseurParDefaut;
  // Without a statuses table there is nothing to split: the whole service goes to T3, and T1 and
  // T2 keep what the emptied buffer holds.
  if (!Statuts()) {
    f.DefinirQuotiteService(service);
    f.QuotaT3 = service;
    return;
  }
  TGardePosition garde(UniteStatuts);
  if (AllerStatutParDefaut()) {
    const TFicheStatut& s = *Statuts();
    f.DefinirStatut(Integer(XiNumeroCourant(Statuts())));
    // Only a CFA base takes the service from the status; elsewhere the establishment's default
    // stands, even when a default status was found.
    if (cfa) service = s.Quotite;
    f.QuotaT1 = s.T1;
    // Must run before the position is restored below, since the ratio is read from the current
    // status.
    f.QuotaT2 = T2ProportionnelStatut(s.T1);
    f.MaxT1Semaine = s.MaxT1Semaine;
    f.MaxT1Cycle = s.MaxT1Cycle;
  }
  garde.Restaurer();
  f.DefinirQuotiteService(service);
  // T3 is the remainder, so the three quotas add up to the service: a service of 1000 with T1 at
  // 600 and T2 at 100 leaves 300. When no default status is found, T3 is computed from the same
  // unsplit service.
  f.QuotaT3 = service - f.QuotaT1 - f.QuotaT2;
}

// Every unavailability record of `source` given to `cible`, whose own
// records are removed first.
void CopierIndisposDe(Cardinal source, Cardinal cible) {
  if (!Indisponibilites()) return;
  std::vector<TRectangleIndisponibilite> copie;
  std::vector<Cardinal> anciens;
  // One walk fills both lists and changes nothing; deletions and additions come afterwards, so the
  // table is not altered while it is being walked.
  UniteIndisponibilites.PourChaque([&] {
    const TFicheIndisponibilite& i = *Indisponibilites();
    if (i.Ressource == source) copie.push_back({i.Type, i.PremierePlace, i.DernierePlace, i.Semaines});
    // A freshly created copy already has records here, those CreerSatellites took from its kind's
    // model; they have to go or they would mix with the source's.
    if (i.Ressource == cible) anciens.push_back(XiNumeroCourant(Indisponibilites()));
    return false;
  });
  {
    TGardePosition garde(UniteIndisponibilites);
    for (Cardinal n : anciens) {
      if (XiLire(Indisponibilites(), n)) UniteIndisponibilites.Supprimer();
    }
  }
  for (const TRectangleIndisponibilite& r : copie) {
    AjouterIndisponibilite(cible, r.Type, r.PremierePlace, r.DernierePlace, r.Semaines);
  }
}

// The records a new resource (not a nameless one) gets in other tables.
void CreerSatellites(Cardinal nouvelle, Cardinal classe, Integer numeroPartition, bool lier) {
  // The kind is kept in a local because the calls below may move the current resource.
  const Byte genre = Ressources()->Genre;
  TGardePosition garde(UniteRessources);
  if (genre == GenreProfesseur) {
    CascadeRessource.CreerQuotite(nouvelle);
  } else if (genre == GenreClasse || EstPartie(genre)) {
    if (LibellesClasse()) AffecterLibelleClasse(nouvelle, "");
  } else if (genre == GenreSalle) {
    if (LibellesSalle()) AffecterLibelleSalle(nouvelle, "");
  }
  // CopierIndisposModeleRessource takes no argument and works on the current resource, so the new
  // one is read again first.
  if (XiLire(Ressources(), nouvelle)) CopierIndisposModeleRessource();
  if (genre == GenreClasse) ServicesPartitions.CreerPartition("", nouvelle);
  CreerRelation(nouvelle, nouvelle);
  // `classe` is 0 for a part created without a partition, or whose partition names no class; such
  // a part gets no class relation and no links.
  if (EstPartie(genre) && classe != 0) {
    CreerRelation(classe, nouvelle);
    // The walk over child resources starts from the current resource, hence the read of the class.
    // Option parts are never linked here, even when `lier` is set.
    if (genre == GenrePartieTD && lier && XiLire(Ressources(), classe)) {
      PourChaqueRessourceFilleDeGenre(GenrePartieTD, numeroPartition, [nouvelle] {
        CreerLienPartieEntreRessources(nouvelle, XiNumeroCourant(Ressources()), false);
        return false;
      });
    }
    ServicesPartitions.RecalculerCouleurs();
  }
  // The order matters: restoring after the read would leave the former resource current, whereas
  // CreerRessource promises the new one.
  garde.Restaurer();
  XiLire(Ressources(), nouvelle);
}

}  // namespace

bool DroitCreerGenreRessource(Byte genre) {
  switch (genre) {
    case GenreProfesseur: return DroitCreerProf();
    case GenreGroupe: return true;
    case GenreClasse: return DroitCreerDiplome();
    case GenrePartieTD:
    // Option parts have no right of their own: they follow the TD right, here and in the two
    // functions below.
    case GenrePartieOption: return DroitCreerTD();
    case GenreSalle: return DroitCreerSalle();
    default: return false;
  }
}

bool DroitSupprimerGenreRessource(Byte genre) {
  switch (genre) {
    case GenreProfesseur: return DroitSupprimerProf();
    case GenreGroupe: return true;
    case GenreClasse: return DroitSupprimerDiplome();
    case GenrePartieTD:
    case GenrePartieOption: return DroitSupprimerTD();
    case GenreSalle: return DroitSupprimerSalle();
    default: return false;
  }
}

bool DroitModifierGenreRessource(Byte genre) {
  switch (genre) {
    case GenreProfesseur: return DroitModifierProf();
    case GenreGroupe: return true;
    case GenreClasse: return DroitModifierDiplome();
    case GenrePartieTD:
    case GenrePartieOption: return DroitModifierTD();
    case GenreSalle: return DroitModifierSalle();
    default: return false;
  }
}

// Only the current-record buffer is filled; nothing reaches the table until the caller adds the
// record.
void InitialiserNouvelleRessource(TGenreRessource genre, Integer effectif) {
  TFicheRessource* f = Ressources();
  if (!f) return;
  // Emptied before any field is set, so nothing of the previously current resource, such as a
  // teacher's password, carries over into the new one.
  UniteRessources.ViderTampon();
  f->Genre = genre;
  f->Publiee = 1;
  f->SemainesModifiees = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  EcrireChaineCourte(f->Proprietaire, 3, CodeUtilisateurConnecte.substr(0, 3));
  switch (genre) {
    case GenreClasse:
      f->DefinirCalendrier(1);  // the default calendar
      f->EffectifSaisi = effectif;
      f->DefinirLiensSelonEleves(1);  // links follow the students
      break;
    case GenreSalle:
      f->DefinirOccurrences(1);  // one occurrence
      f->EffectifSaisi = effectif;
      f->DefinirProtection(0);  // not protected
      f->DefinirSite(Integer(SitesInstance()->SiteParDefaut(2)));
      break;
    case GenreProfesseur:
      // The password is left empty: a teacher's password is never made
      // from his name.
      DefautsProfesseur(*f);
      break;
    // Groups and parts get only the common fields here; CreerRessource sets their calendar.
    default:
      break;
  }
}

bool CreerRessource(TGenreRessource genre, const std::string& code, const std::string& nom, Integer effectif,
                    bool lier, Integer partition, const std::string& prenom) {
  if (!Ressources()) return false;
  const std::string c = code.substr(0, 16), n = nom.substr(0, 30), p = prenom.substr(0, 30);
  if (!DroitCreerGenreRessource(genre)) return false;
  if (EstPartie(genre) && partition == 0 && !(c.empty() && n.empty())) return false;
  Integer h = effectif;
  // A headcount of 0 means "not given" and is replaced by the user's preference, for classes and
  // rooms only.
  if (h == 0 && genre == GenreClasse) h = CascadeRessource.EffectifClasseParDefaut();
  if (h == 0 && genre == GenreSalle) h = CascadeRessource.CapaciteSalleParDefaut();

  // Pushed only after the checks on rights and on a missing partition. An unknown partition is
  // found later, and that return unwinds both this operation and the partitions guard.
  TEmpilementTraitement traitement(CM_CREER_RESSOURCE);
  TGardePartitions gardePartitions;
  Cardinal classe = 0;
  Integer numeroPartition = 0;
  Integer calendrier = 1;
  if (partition != 0) {
    Cardinal classePartition = 0;
    Integer numero = 0;
    // A partition number that does not exist refuses any kind of resource, although only parts use
    // what is read.
    if (!LirePartition(partition, classePartition, numero)) return false;
    if (EstPartie(genre)) {
      classe = classePartition;
      numeroPartition = numero;
      // A part takes its class's calendar: a class on calendar 3 gives 3, while a class that
      // cannot be read, or whose calendar is 0, leaves the default 1.
      TFicheRessource fiche{};
      if (classe != 0 && XiCopierFiche(Ressources(), classe, &fiche) && fiche.Calendrier() != 0)
        calendrier = fiche.Calendrier();
    }
  }

  // Has to come before the field writes below, because it empties the buffer they go into.
  InitialiserNouvelleRessource(genre, h);
  TFicheRessource* f = Ressources();
  EcrireChaineCourte(f->Code, 16, c);
  EcrireChaineCourte(f->Nom, 30, n);
  EcrireChaineCourte(f->Prenom, 30, p);
  // A group, a class and a part have a calendar; the default one when no
  // class gives it (a group without one would read back with the default).
  if (genre >= GenreGroupe && genre <= GenrePartieOption) f->DefinirCalendrier(calendrier);
  // This is the partition's number as read from its record, not the record number received in
  // `partition`; it stays 0 for anything but a part.
  f->Partition = numeroPartition;
  // The counter moves only once the record is added, so a refused creation uses up no identifier:
  // at 41 the record is given 42, and a failure leaves the counter at 41.
  f->Identifiant = CompteurIdentifiantsRessources + 1;
  if (!UniteRessources.Ajouter()) return false;
  ++CompteurIdentifiantsRessources;
  // Taken at once, while the added record is still current; the satellite records all refer to
  // this number.
  const Cardinal nouvelle = Courante();
  if (!EstRessourceSansNom()) CreerSatellites(nouvelle, classe, numeroPartition, lier);
  SignalerModificationDonnees();
  return true;
}

std::string NomDeCopie(const std::string& prefixe, const std::string& nom, Integer tentative) {
  if (nom.empty()) return nom;
  const std::string suffixe = tentative <= 1 ? std::string() : " (" + std::to_string(tentative) + ")";
  // With an 8-character prefix, a 20-character name and " (2)", the total is 32, so the result is
  // the name's first 16 characters plus " (2)", 20 in all. At attempt 1 there is no suffix, and a
  // total that is too long gives the bare name.
  if (prefixe.size() + nom.size() + suffixe.size() <= 30) return prefixe + nom + suffixe;
  // Too long: no prefix, and the suffix takes the place of the name's last
  // characters, so that the name keeps its length.
  const std::size_t longueur = std::min<std::size_t>(nom.size(), 30);
  const std::size_t garde = longueur > suffixe.size() ? longueur - suffixe.size() : 0;
  return (nom.substr(0, garde) + suffixe).substr(0, 30);
}

Cardinal CopierRessource(Integer partition) {
  const Cardinal source = Courante();
  if (source == 0) return 0;
  // A private copy of the source: the creation reuses the current-record buffer, and the settings
  // carried over at the end are taken from here.
  TFicheRessource s{};
  if (!XiCopierFiche(Ressources(), source, &s)) return 0;
  const TGenreRessource genre = TGenreRessource(s.Genre);
  // Every attempt would be refused without the right or the partition:
  // answer at once instead of trying names.
  if (!DroitCreerGenreRessource(genre)) return 0;
  if (partition != 0) {
    Cardinal classe;
    Integer numero;
    if (!LirePartition(partition, classe, numero)) return 0;
  }
  const std::string prefixe = genre == GenreClasse ? TraduireCle("SupConstCopieDe") + " " : std::string();
  const std::string nom = LireChaineCourte(s.Nom, 30);
  const std::string code = LireChaineCourte(s.Code, 16);
  const std::string prenom = LireChaineCourte(s.Prenom, 30);
  bool cree = false;
  for (Integer tentative = 1; tentative <= TentativesCopieMax && !cree; ++tentative) {
    // A refused attempt may already have overwritten the buffer with a new resource's defaults, so
    // each attempt starts again from the source.
    XiLire(Ressources(), source);
    cree = CreerRessource(genre, code, NomDeCopie(prefixe, nom, tentative), 0, true, partition, prenom);
    // A nameless source gives the same name at every attempt.
    if (!cree && nom.empty()) break;
  }
  if (!cree) {
    XiLire(Ressources(), source);
    return 0;
  }
  const Cardinal copie = Courante();
  // Replaces the unavailabilities the copy received from its kind's model at creation.
  CopierIndisposDe(source, copie);
  CascadeRessource.CopierRelationsApportPeriode(source, copie);
  // The copying calls above may have moved the current resource; without this read the settings
  // could be written to another record.
  if (XiLire(Ressources(), copie)) {
    TFicheRessource* f = Ressources();
    f->MaxJour = s.MaxJour;
    f->MaxSemaine = s.MaxSemaine;
    f->SlotA = s.SlotA;
    f->SlotB = s.SlotB;
    // Slot C: the class's links-follow-students byte, a teacher's annual
    // quota, a room's site; all kept from the source.
    f->SlotC = s.SlotC;
    f->HorsEnseignement = s.HorsEnseignement;
    UniteRessources.Modifier();
  }
  XiLire(Ressources(), copie);
  return copie;
}

bool DupliquerRessource(Integer partition) {
  const Cardinal source = Courante();
  if (source == 0) return false;
  TEmpilementTraitement traitement(CM_DUPLIQUER_RESSOURCE);
  if (!XiLire(Ressources(), source)) return false;
  // Read before the copy is made, which leaves the copy current.
  const Byte genre = Ressources()->Genre;
  const Cardinal copie = CopierRessource(partition);
  if (copie == 0) return false;
  if (genre == GenreClasse && ServicesPartitions.PartitionsDeClasse && ServicesPartitions.DupliquerPartition) {
    std::vector<Integer> partitions;
    // The list is complete before the first duplication, so partitions created for the copy are
    // not themselves duplicated.
    ServicesPartitions.PartitionsDeClasse(source, partitions);
    TGardePartitions garde;
    // The answers are not looked at: a partition that could not be duplicated neither undoes the
    // copy nor changes the result.
    for (Integer p : partitions) ServicesPartitions.DupliquerPartition(p, copie);
  }
  XiLire(Ressources(), copie);
  SignalerModificationDonnees();
  return true;
}

bool DupliquerRessourceNumero(Cardinal numero, Integer partition) {
  if (!Ressources()) return false;
  const Cardinal ancienne = Courante();
  // On success the copy stays current and the former position is not restored.
  if (XiLire(Ressources(), numero) && DupliquerRessource(partition)) return true;
  if (ancienne != 0) XiLire(Ressources(), ancienne);
  return false;
}
