export default {
  "Apri la Revisione":
    "Открыть проверку",
  "Avanti":
    "Далее",
  "Codice di sblocco":
    "Код разблокировки",
  "Codice di sblocco (almeno 4 caratteri)":
    "Код разблокировки (не менее 4 символов)",
  "Codice non corretto.":
    "Неверный код.",
  "Conferma e codice":
    "Подтверждение и код",
  "Confermo: questa è la versione definitiva per la tipografia.":
    "Подтверждаю: это окончательная версия для типографии.",
  "Congelamento annullato: la tesi deve essere salvata su file.":
    "Заморозка отменена: работу нужно сохранить в файл.",
  "Congelata":
    "Заморожена",
  "Controlli":
    "Проверки",
  "Copia Word della versione definitiva salvata":
    "Копия окончательной версии в Word сохранена",
  "Data e ora verranno registrate come fine della tesi.":
    "Дата и время будут записаны как завершение работы.",
  "Dopo il congelamento non sarà più possibile modificarla. Per sbloccarla servirà il codice che scegli ora: conservalo, non può essere recuperato.":
    "После заморозки изменить работу будет нельзя. Для разблокировки понадобится код, который вы выберете сейчас: сохраните его, восстановить его нельзя.",
  "Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.":
    "Я перечитал работу и проверки: хочу подготовить окончательную версию.",
  "I due codici non coincidono.":
    "Коды не совпадают.",
  "Impagina il PDF per la tipografia":
    "Сверстать PDF для типографии",
  "Indietro":
    "Назад",
  "La tesi verrà salvata e congelata.":
    "Работа будет сохранена и заморожена.",
  "La tesi è stata congelata per la tipografia il {date}. Per modificarla di nuovo inserisci il codice di sblocco. Lo scongelamento viene registrato nelle statistiche.":
    "Работа была заморожена для типографии {date}. Чтобы снова её изменить, введите код разблокировки. Разморозка записывается в статистику.",
  "La versione per la tipografia è quella definitiva: viene salvata, congelata e registrata come fine della tesi nelle statistiche. Per prove e bozze usa invece «Esporta (prova)», che non modifica nulla.":
    "Версия для типографии — окончательная: она сохраняется, замораживается и записывается в статистику как завершение работы. Для пробных вариантов и черновиков используйте «Esporta (prova)», который ничего не меняет.",
  "Nell’anteprima del PDF scegli la lingua dal menu in alto e salva un PDF per ciascuna.":
    "В предпросмотре PDF выберите язык в меню вверху и сохраните PDF для каждого.",
  "Ora crea il PDF per la tipografia. Puoi salvarne anche una copia in Word.":
    "Теперь создайте PDF для типографии. Можно также сохранить копию в Word.",
  "Revisione del relatore: la tesi non è pronta.":
    "Проверка научным руководителем: работа не готова.",
  "Revisione: {n} capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.":
    "Проверка: глав не утверждено или изменено: {n}. Исправьте это перед заморозкой.",
  "Ripeti il codice":
    "Повторите код",
  "Salva anche in Word":
    "Сохранить также в Word",
  "Salva e congela":
    "Сохранить и заморозить",
  "Scongela la tesi":
    "Разморозить работу",
  "Scongela…":
    "Разморозить…",
  "Sono autorizzato a modificare la versione definitiva.":
    "Я имею право изменять окончательную версию.",
  "Tesi congelata il {date}.":
    "Работа заморожена {date}.",
  "Tesi congelata per la tipografia il {date}: sola lettura.":
    "Работа заморожена для типографии {date}: только чтение.",
  "Tesi scongelata: puoi di nuovo modificarla.":
    "Работа разморожена: её снова можно изменять.",
  "Tipografia":
    "Типография",
  "Tipografia (congelata)":
    "Типография (заморожена)",
  "Tipografia — versione definitiva":
    "Типография — окончательная версия",
  "Tipografia: versione definitiva":
    "Типография: окончательная версия",
  "Trascrizioni in appendice":
    "Расшифровки в приложении",
  "Versione definitiva: salva e congela la tesi":
    "Окончательная версия: сохранить и заморозить работу",
  "modificato dopo l’approvazione":
    "изменено после утверждения",
  "non approvato":
    "не утверждено",
};
