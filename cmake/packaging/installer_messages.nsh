; The texts of the installer and the uninstaller that NSIS's own language files lack, in each
; language the installer offers ($0: the program's file that runs).
LangString BEditorRunningText ${LANG_ENGLISH} "BEditor is running from $INSTDIR ($0). Close it, then choose Retry."
LangString BEditorRunningText ${LANG_SPANISH} "BEditor se está ejecutando desde $INSTDIR ($0). Ciérrelo y elija Reintentar."
LangString BEditorStillRunningText ${LANG_ENGLISH} "BEditor is still running ($0): nothing was changed."
LangString BEditorStillRunningText ${LANG_SPANISH} "BEditor sigue ejecutándose ($0): no se ha cambiado nada."
