// Texts of the spelling and grammar checker.
export default {
  "«{word}» non è nei dizionari: {names}.":
    "«{word}» нет в словарях: {names}.",
  "Parola non trovata":
    "Слово не найдено",
  "LanguageTool non raggiungibile: controllo con i dizionari personalizzati.":
    "LanguageTool недоступен: проверка по пользовательским словарям.",
  "Correttore non raggiungibile: riprova più tardi.":
    "Проверка недоступна: попробуйте позже.",
  "Correttore del sistema attivo":
    "Системная проверка включена",
  "Correttore spento":
    "Проверка выключена",
  "Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.":
    "Нет пользовательского словаря для языка «{lang}»: добавьте его в настройках.",
  "LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.":
    "LanguageTool не поддерживает язык «{lang}»: можно добавить пользовательский словарь в настройках.",
  "Controllo in corso…":
    "Идёт проверка…",
  "{n} segnalazioni nel capitolo: clic sulle parole sottolineate":
    "Замечаний в главе: {n}. Нажмите на подчёркнутые слова",
  "Nessun errore trovato":
    "Ошибок не найдено",
  "Grammatica":
    "Грамматика",
  "Stile":
    "Стиль",
  "Aggiungi al dizionario":
    "Добавить в словарь",
  "(elimina)":
    "(удалить)",
  "Ancora nessuna parola.":
    "Пока нет ни одного слова.",
  "Chiave API Premium":
    "Ключ API Premium",
  "Correttore del sistema":
    "Системная проверка",
  "Correttore ortografico e grammaticale":
    "Проверка орфографии и грамматики",
  "Dizionario personale":
    "Личный словарь",
  "Gratuito e senza chiave: controlla ortografia, grammatica, punteggiatura e stile in oltre 30 lingue (pochi controlli per cinese e giapponese). I paragrafi vengono inviati al servizio LanguageTool.":
    "Бесплатно и без ключа: проверяет орфографию, грамматику, пунктуацию и стиль более чем на 30 языках (для китайского и японского проверок немного). Абзацы отправляются в сервис LanguageTool.",
  "Indirizzo del server":
    "Адрес сервера",
  "LanguageTool (consigliato)":
    "LanguageTool (рекомендуется)",
  "Nome utente Premium":
    "Имя пользователя Premium",
  "Server LanguageTool e account Premium (facoltativo)":
    "Сервер LanguageTool и учётная запись Premium (необязательно)",
  "Solo ortografia, con i dizionari che carichi qui sotto (Hunspell, elenchi di parole). Funziona senza connessione e in qualsiasi lingua; niente viene inviato fuori dal computer.":
    "Только орфография — по словарям, которые вы загрузите ниже (Hunspell, списки слов). Работает без подключения и на любом языке; ничего не покидает компьютер.",
  "Solo ortografia, con i dizionari installati sul computer. Funziona senza connessione.":
    "Только орфография — по словарям, установленным на компьютере. Работает без подключения.",
  "Togli {word} dal dizionario personale":
    "Убрать {word} из личного словаря",
};
