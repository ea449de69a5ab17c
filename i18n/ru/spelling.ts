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
  "Ignora":
    "Пропустить",
  "Assistente":
    "Помощник",
  "(elimina)":
    "(удалить)",
};
