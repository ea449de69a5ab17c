// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "1 страница из «{file}» прикреплена, без возможности изменения",
  "Alla pagina":
    "По страницу",
  "Allegato originale, non modificabile":
    "Исходное вложение, без изменений",
  "Allego il documento originale…":
    "Прикрепляю исходный документ…",
  "Capitolo":
    "Глава",
  "Come vuoi inserire il documento nella tesi?":
    "Как добавить документ в работу?",
  "Dalla pagina":
    "Со страницы",
  "Dalla pagina alla pagina":
    "Со страницы по страницу",
  "Documenti":
    "Документы",
  "Dove":
    "Куда",
  "Durante l’importazione è stata aperta un’altra tesi":
    "Во время импорта была открыта другая работа",
  "I titoli diventano capitoli, il testo prende il font scelto":
    "Заголовки становятся главами, текст получает выбранный шрифт",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "В PDF нет текста (это скан): создайте работу и прикрепите его как заблокированные страницы",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "PDF защищён паролем: откройте его, сохраните без защиты и повторите попытку",
  "Il file non è un documento Word leggibile":
    "Файл не является читаемым документом Word",
  "Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo":
    "Файл не является читаемым текстом: импортируются документы Word (.docx), PDF, Markdown, веб-страницы и текст",
  "Il file è troppo grande per essere importato":
    "Файл слишком велик для импорта",
  "Il testo diventa parte della tesi, con paragrafi e titoli: lo puoi correggere, citare e tradurre. Impaginazione, immagini e tabelle dell’originale non vengono conservate.":
    "Текст станет частью работы, с абзацами и заголовками: его можно исправлять, цитировать и переводить. Вёрстка, изображения и таблицы оригинала не сохраняются.",
  "Immagine importata":
    "Импортированное изображение",
  "Importa Word, PDF, Markdown…":
    "Импорт Word, PDF, Markdown…",
  "Importa da Word, PDF o Markdown":
    "Импорт из Word, PDF или Markdown",
  "Importa un PDF":
    "Импорт PDF",
  "Importati {n} capitoli da {file}":
    "Импортировано глав из {file}: {n}",
  "Importazione in corso…":
    "Идёт импорт…",
  "Importazione non riuscita: {msg}":
    "Импорт не удался: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "На этих страницах нет текста для вставки (возможно, это скан): прикрепите их как заблокированные страницы.",
  "In un nuovo capitolo «{title}»":
    "В новую главу «{title}»",
  "La tesi è stata chiusa durante l’importazione":
    "Работа была закрыта во время импорта",
  "Le pagine entrano nel capitolo così come sono, una per pagina, e non si possono modificare. In fondo a ogni pagina compare la dicitura qui sotto.":
    "Страницы попадают в главу как есть, по одной, и не изменяются. Внизу каждой страницы появляется надпись ниже.",
  "Leggo il testo: pagina {i} di {n}":
    "Читаю текст: страница {i} из {n}",
  "Leggo il testo…":
    "Читаю текст…",
  "Nel capitolo aperto, dove si trova il cursore":
    "В открытую главу, там, где курсор",
  "Pagine":
    "Страницы",
  "Premessa":
    "Предисловие",
  "Preparo le pagine: {i} di {n}":
    "Готовлю страницы: {i} из {n}",
  "Questo PDF non contiene testo (è una scansione): si può solo allegare.":
    "В этом PDF нет текста (это скан): его можно только прикрепить.",
  "Solo alcune":
    "Только некоторые",
  "Tesi creata da {file}: {n} capitoli":
    "Работа создана из {file}: глав — {n}",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "Текст из «{file}» вставлен в работу: теперь его можно изменять",
  "Testo integrato e modificabile":
    "Вставленный текст, доступный для изменения",
  "Tutte ({n})":
    "Все ({n})",
  "{n} pagine di «{file}» allegate, non modificabili":
    "Прикреплено страниц из «{file}»: {n}, без возможности изменения",
} satisfies Record<string, string>;
