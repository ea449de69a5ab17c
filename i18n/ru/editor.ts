export default {
  "Allinea a destra":
    "По правому краю",
  "Allinea a sinistra":
    "По левому краю",
  "Applica":
    "Применить",
  "Barrato":
    "Зачёркнутый",
  "Capitolo non numerato":
    "Ненумерованная глава",
  "Centra":
    "По центру",
  "Citazione":
    "Цитата",
  "Clic per modificare":
    "Нажмите, чтобы изменить",
  "Colore del foglio":
    "Цвет листа",
  "Corsivo":
    "Курсив",
  "Didascalia…":
    "Подпись…",
  "Doppio clic per cambiare fonte o pagina":
    "Дважды щёлкните, чтобы изменить источник или страницу",
  "Doppio clic per modificare":
    "Дважды щёлкните, чтобы изменить",
  "Elenco numerato":
    "Нумерованный список",
  "Elenco puntato":
    "Маркированный список",
  "Elimina la nota":
    "Удалить сноску",
  "Facoltativo":
    "Необязательно",
  "Formattazione":
    "Форматирование",
  "Giustifica":
    "По ширине",
  "G":
    "Ж",
  "C":
    "К",
  "S":
    "Ч",
  "Grassetto":
    "Полужирный",
  "I video di YouTube vengono incorporati nella versione web; in Word e PDF diventano un link.":
    "Видео YouTube встраиваются в веб-версию; в Word и PDF они становятся ссылкой.",
  "Il punto di arrivo di questo rimando è stato eliminato":
    "Цель этой перекрёстной ссылки была удалена",
  "Immagine non trovata nel gestore immagini":
    "Изображение не найдено в менеджере изображений",
  "Indagine non trovata: è stata eliminata?":
    "Опрос не найден: может быть, он удалён?",
  "Indirizzo (URL)":
    "Адрес (URL)",
  "Indirizzo del video":
    "Адрес видео",
  "Indirizzo del video non riconosciuto.":
    "Адрес видео не распознан.",
  "Inserisci":
    "Вставить",
  "Inserisci link":
    "Вставить ссылку",
  "Inserisci video":
    "Вставить видео",
  "Intestazione dalla seconda pagina del capitolo":
    "Колонтитул со второй страницы главы",
  "La fonte di questa citazione è stata eliminata":
    "Источник этой цитаты был удалён",
  "Larghezza":
    "Ширина",
  "Linea separatrice":
    "Разделительная линия",
  "Link":
    "Ссылка",
  "Modifica il report":
    "Изменить отчёт",
  "Modifica link":
    "Изменить ссылку",
  "Nessuna risposta ancora: il report si riempirà quando arriveranno i risultati.":
    "Ответов пока нет: отчёт заполнится, когда придут результаты.",
  "Nome del segnalibro (es. «Definizione di mobilità dolce»):":
    "Название закладки (например, «Определение мягкой мобильности»):",
  "Nota a piè di pagina":
    "Сноска",
  "Nota vuota":
    "Пустая сноска",
  "Note del capitolo":
    "Сноски главы",
  "Oppure scegli tra le risorse salvate":
    "Или выберите из сохранённых ресурсов",
  "Pagina PDF allegata, non modificabile":
    "Приложенная страница PDF, заблокирована",
  "Pagina non disponibile":
    "Страница недоступна",
  "Paragrafo (1.1)":
    "Раздел (1.1)",
  "Report dell’indagine":
    "Отчёт по опросу",
  "Rimuovi dal testo":
    "Убрать из текста",
  "Rimuovi formattazione":
    "Очистить форматирование",
  "Rimuovi link":
    "Удалить ссылку",
  "Ripeti":
    "Повторить",
  "Segnalibro":
    "Закладка",
  "Sottolineato":
    "Подчёркнутый",
  "Sottoparagrafo (1.1.1)":
    "Подраздел (1.1.1)",
  "Stile del paragrafo":
    "Стиль абзаца",
  "Testo":
    "Текст",
  "Testo del link":
    "Текст ссылки",
  "Testo della nota…":
    "Текст сноски…",
  "Titolo del capitolo":
    "Название главы",
  "Titolo del video":
    "Название видео",
  "Togli questa pagina dalla tesi":
    "Убрать эту страницу из работы",
  "Vai a: {title}  ({key}+clic)":
    "Перейти: {title}  ({key}+щелчок)",
  "Vai al richiamo":
    "К знаку сноски",
  "Vai al richiamo nel testo":
    "Перейти к знаку сноски в тексте",
  "Video":
    "Видео",
  "Zoom":
    "Масштаб",
  "rimando non valido":
    "неверная ссылка",
  "si aggiorna da solo quando cambiano le risposte":
    "обновляется сам, когда меняются ответы",
} satisfies Record<string, string>;
