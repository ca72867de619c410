#include "print/options/FermetureDBase.h"

#include "platform/SysUtils.h"

void FermerFichierDBase(TEtatFichierDBase& etat) {
  {
    // The guard closes a descriptor of 0 or more and owns nothing below.
    const TFileDescriptor fichier(etat.Fichier);
  }
  etat = TEtatFichierDBase{};
}
