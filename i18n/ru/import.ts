// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "1 страница из «{file}» прикреплена, без возможности изменения",
  "Allego il documento originale…":
    "Прикрепляю исходный документ…",
  "Capitolo":
    "Глава",
  "Documenti":
    "Документы",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "В PDF нет текста (это скан): создайте работу и прикрепите его как заблокированные страницы",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "PDF защищён паролем: откройте его, сохраните без защиты и повторите попытку",
  "Il file non è un documento Word leggibile":
    "Файл не является читаемым документом Word",
  "Il file è troppo grande per essere importato":
    "Файл слишком велик для импорта",
  "Immagine importata":
    "Импортированное изображение",
  "Importati {n} capitoli da {file}":
    "Импортировано глав из {file}: {n}",
  "Importazione non riuscita: {msg}":
    "Импорт не удался: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "На этих страницах нет текста для вставки (возможно, это скан): прикрепите их как заблокированные страницы.",
  "La tesi è stata chiusa durante l’importazione":
    "Работа была закрыта во время импорта",
  "Leggo il testo: pagina {i} di {n}":
    "Читаю текст: страница {i} из {n}",
  "Leggo il testo…":
    "Читаю текст…",
  "Premessa":
    "Предисловие",
  "Preparo le pagine: {i} di {n}":
    "Готовлю страницы: {i} из {n}",
  "Tesi creata da {file}: {n} capitoli":
    "Работа создана из {file}: глав — {n}",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "Текст из «{file}» вставлен в работу: теперь его можно изменять",
  "{n} pagine di «{file}» allegate, non modificabili":
    "Прикреплено страниц из «{file}»: {n}, без возможности изменения",
} satisfies Record<string, string>;
