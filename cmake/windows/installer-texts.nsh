; The installer's own texts in English and Russian, by name: $(Name).

LangString WorkFolderTitle ${LANG_ENGLISH} "Choose the Work Folder"
LangString WorkFolderTitle ${LANG_RUSSIAN} "Выбор рабочей папки"
LangString WorkFolderSubtitle ${LANG_ENGLISH} \
  "Choose the folder for your draws, forecasts and reports."
LangString WorkFolderSubtitle ${LANG_RUSSIAN} \
  "Выберите папку для ваших тиражей, прогнозов и отчётов."
LangString WorkFolderText ${LANG_ENGLISH} \
  "The prognoz console opens in this folder. On the first install the \
example folders are copied into it; a file that is there already is never \
replaced, and uninstalling never removes the folder or a file in it."
LangString WorkFolderText ${LANG_RUSSIAN} \
  "Консоль prognoz открывается в этой папке. При первой установке в неё \
копируются папки примеров; уже существующий файл никогда не заменяется, а \
удаление программы не трогает ни папку, ни файлы в ней."
LangString WorkFolderBox ${LANG_ENGLISH} "Work folder"
LangString WorkFolderBox ${LANG_RUSSIAN} "Рабочая папка"
LangString WorkFolderInInstall ${LANG_ENGLISH} \
  "The work folder must not be the install folder or lie inside it: \
uninstalling removes what is installed there."
LangString WorkFolderInInstall ${LANG_RUSSIAN} \
  "Рабочая папка не может совпадать с папкой установки или лежать внутри \
неё: при удалении программы удаляется установленное там."

LangString SectionProgram ${LANG_ENGLISH} "prognoz and prognoz-files"
LangString SectionProgram ${LANG_RUSSIAN} "prognoz и prognoz-files"
LangString SectionProgramText ${LANG_ENGLISH} \
  "Both programs, the README, the manuals, the examples and the Start menu \
folder with the prognoz console."
LangString SectionProgramText ${LANG_RUSSIAN} \
  "Обе программы, README, руководства, примеры и папка в меню «Пуск» с \
консолью prognoz."
LangString SectionPath ${LANG_ENGLISH} "Programs on the PATH"
LangString SectionPath ${LANG_RUSSIAN} "Программы в PATH"
LangString SectionPathText ${LANG_ENGLISH} \
  "prognoz and prognoz-files then start from any console window."
LangString SectionPathText ${LANG_RUSSIAN} \
  "prognoz и prognoz-files будут запускаться из любого окна консоли."
LangString PathTooLong ${LANG_ENGLISH} \
  "The PATH is too long to be changed safely and is left as it is; the \
prognoz console has the programs on its PATH all the same."
LangString PathTooLong ${LANG_RUSSIAN} \
  "PATH слишком длинный, чтобы безопасно его изменить, и оставлен как есть; \
в консоли prognoz программы всё равно доступны."
LangString EarlierInstall ${LANG_ENGLISH} "Removing the earlier install in"
LangString EarlierInstall ${LANG_RUSSIAN} "Удаление прежней установки в"
LangString WorkFolderKept ${LANG_ENGLISH} "Your work folder is kept:"
LangString WorkFolderKept ${LANG_RUSSIAN} "Ваша рабочая папка сохранена:"

; The shortcuts' names in both languages: the uninstaller removes either.
!define SHORTCUT_MANUAL_EN "README (manual)"
!define SHORTCUT_MANUAL_RU "README (руководство)"
!define SHORTCUT_DOCS_EN "Manuals (docs)"
!define SHORTCUT_DOCS_RU "Руководства (docs)"
!define SHORTCUT_UNINSTALL_EN "Uninstall prognoz"
!define SHORTCUT_UNINSTALL_RU "Удалить prognoz"
LangString ShortcutManual ${LANG_ENGLISH} "${SHORTCUT_MANUAL_EN}"
LangString ShortcutManual ${LANG_RUSSIAN} "${SHORTCUT_MANUAL_RU}"
LangString ShortcutDocs ${LANG_ENGLISH} "${SHORTCUT_DOCS_EN}"
LangString ShortcutDocs ${LANG_RUSSIAN} "${SHORTCUT_DOCS_RU}"
LangString ShortcutUninstall ${LANG_ENGLISH} "${SHORTCUT_UNINSTALL_EN}"
LangString ShortcutUninstall ${LANG_RUSSIAN} "${SHORTCUT_UNINSTALL_RU}"
LangString FinishRun ${LANG_ENGLISH} "Open the prognoz console"
LangString FinishRun ${LANG_RUSSIAN} "Открыть консоль prognoz"
