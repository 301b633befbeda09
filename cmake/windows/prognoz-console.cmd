@echo off
rem The console of the Start menu's "prognoz": the programs on the PATH, the
rem console in code page 866, which Rezult.txt is written in, and how to
rem start, in Russian and English. The lines after chcp are code page 866.
chcp 866 >nul
title prognoz
set "PATH=%~dp0bin;%PATH%"
echo.
echo  prognoz - проверка прогноза в тиражах лотерей "K из N".
echo  Это окно открыто в рабочей папке: %CD%
echo.
echo  Как начать: перейдите (cd) в папку с файлами Tyraji.txt, Prognoz.txt
echo  и Rezult.txt и введите prognoz. Пример: cd 6-of-49, затем prognoz.
echo  Rezult.txt записан в кодировке 866, и это окно включило её:
echo  type Rezult.txt ^| more. Страница отчёта: prognoz-files report, затем
echo  start prognoz-report.html. Справка: prognoz --help,
echo  prognoz-files --help; руководство: меню "Пуск", prognoz, README.
echo.
echo  prognoz - checks a lottery forecast against the history of draws.
echo  This window is open in your work folder.
echo  To start: cd into the folder with Tyraji.txt, Prognoz.txt and
echo  Rezult.txt and type prognoz. For example: cd 6-of-49, then prognoz.
echo  Rezult.txt is in code page 866, which this window has switched to:
echo  type Rezult.txt ^| more. The report page: prognoz-files report, then
echo  start prognoz-report.html. Help: prognoz --help, prognoz-files --help;
echo  the manual: Start menu, prognoz, README.
echo.
rem A console of its own, in the same folder with the same PATH, whether
rem this script was started from the shortcut or by a double click.
cmd /k
