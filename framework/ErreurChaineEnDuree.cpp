/*
 * Registers the class and composes its whole message before the TErreur base is built.
 */
#include "framework/ErreurChaineEnDuree.h"

#include "platform/SysUtils.h"

Q_INSCRIRE_CLASSES(TErreurChaineEnDuree)

TErreurChaineEnDuree::TErreurChaineEnDuree(const std::string& texte, const std::string& complement)
    : TErreur(Format(LoadResString(RS_ErreurChaineEnDuree_S), {texte}) +
              (complement.empty() ? std::string() : " " + complement)) {}
