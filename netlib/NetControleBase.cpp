#include "netlib/NetControleBase.h"

#include <filesystem>

#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"

const TypeEventId EvtControleOuvert = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtControleFerme = TObjetAbonnant::NouvelIdentifiantEvent();

namespace {

// A save killed half way leaves the temporary files it was writing (each
// file's name followed by ".~ecr") beside the base. Whoever holds the base's
// lock is the only writer, so those of the base's own files are stale then:
// they go, and nothing else in the folder is touched. A save that recorded
// its renames in a journal is not stale: its temporaries are the new base,
// which the next opening completes.
void SupprimerTemporairesOrphelins(TNetBase* base) {
  if (!base) return;
  std::error_code ec;
  if (base->Controle() && std::filesystem::exists(NomJournalEnregistrement(base->Controle()->NomFichier()), ec)) return;
  for (Integer i = 0; i < base->NombreFichiers(); ++i) {
    TNetFichier* fichier = base->Fichier(i);
    if (!fichier || fichier->NomFichier().empty()) continue;
    const std::filesystem::path temporaire = fichier->NomFichier() + ".~ecr";
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temporaire, ec)))
      std::filesystem::remove(temporaire, ec);
  }
}

}  // namespace

std::string NomJournalEnregistrement(const std::string& nomControle) { return nomControle + ".~jnl"; }

TNetControleBase::TNetControleBase(TNetBase* base, TClasseFormatter classe)
    : TNetFichierParametres(base, classe, ".SMP") {}

TNetControleBase::~TNetControleBase() = default;

bool TNetControleBase::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IControleBase>(this, iid, obj) || TNetFichierParametres::GetInterface(iid, obj);
}

// 1. Nothing while inactive. 2. An open file counts one more opening.
// 3. The interrupted-reading state is cleared. 4. The control file is opened
// (created when missing) in the mode; held by another program or refused by
// the disk, the object stays closed and says nothing. 5. The parameters are
// read when the file has some, write-through is on and no connection is
// reading the base. 6. The opening is counted and published.
void TNetControleBase::Ouvrir(bool, Integer mode, Integer) {
  if (inactif_) return;
  if (ouvertures_ > 0) {
    ++ouvertures_;
    return;
  }
  LectureInterrompue = false;
  RaisonLectureInterrompue = 0;
  if (!FichierReseau()) {
    try {
      SetFichierReseau(new TFichierReseau(NomFichier(), mode, ClasseFormatter(), true, false, false));
    } catch (const Exception&) {
      return;
    }
    SupprimerTemporairesOrphelins(Base());
  }
  if (AvecParametres() && ecritureDirecte_ && !ConnexionEnCours) {
    FichierReseau()->Flux()->SetPosition(0);
    if (FichierReseau()->Flux()->GetSize() > 0) (void)LireParametresFichier();
  }
  ++ouvertures_;
  Notifier(EvtControleOuvert, this);
}

// The second-level close writes the parameters back (unless the reading was
// interrupted); the last close, or a close of all, closes the file.
void TNetControleBase::FermerControle(bool tout) {
  if (inactif_ || ouvertures_ <= 0) return;
  if (ouvertures_ == 2 && !LectureInterrompue) (void)EcrireParametresFichier();
  if (ouvertures_ == 1 || tout) {
    Fermer();
    Notifier(EvtControleFerme, this);
  }
  ouvertures_ = tout ? 0 : ouvertures_ - 1;
}
