export default {
  "Impaginazione in corso…":
    "Идёт вёрстка страниц…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "Страниц: {n} · для PDF выберите «Сохранить как PDF» в окне печати",
  "Impaginazione non riuscita":
    "Вёрстка не удалась",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b: архивный формат для сдачи работы",
  "Salva PDF/A":
    "Сохранить PDF/A",
  "Stampa / Salva PDF":
    "Печать / Сохранить PDF",
  "Chiudi anteprima":
    "Закрыть предпросмотр",
  "Stampa":
    "Печать",
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A сохранён: готов к архивированию и сдаче",
  "PDF/A non riuscito: {msg}":
    "Не удалось создать PDF/A: {msg}",
  "PDF/A in due passi":
    "PDF/A в два шага",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "Нажмите «Печать / Сохранить PDF» и сохраните файл через «Сохранить как PDF».",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "Затем выберите этот файл здесь: Folium преобразует его в PDF/A и спросит, куда сохранить.",
  "Scegli il PDF salvato…":
    "Выбрать сохранённый PDF…",
  "Il file non è un PDF leggibile":
    "Файл не является читаемым PDF",
  "A piè di pagina, accanto al link":
    "Внизу страницы, рядом со ссылкой",
  "Anteprima e stampa":
    "Просмотр и печать",
  "Anteprima impaginata con intestazioni e numeri di pagina reali, da salvare in PDF.":
    "Свёрстанный просмотр с настоящими колонтитулами и номерами страниц, для сохранения в PDF.",
  "Capitoli a scelta":
    "Выбранные главы",
  "Chi legge la tesi stampata inquadra il codice con il telefono e apre il link o il video.":
    "Читатель печатной работы наводит телефон на код и открывает ссылку или видео.",
  "Codici QR dei link (PDF e Word)":
    "QR-коды ссылок (PDF и Word)",
  "Esporta (prova)":
    "Экспорт (черновик)",
  "Esporta (prova) — anteprima":
    "Экспорт (черновик) — просмотр",
  "Il formato OpenDocument di LibreOffice e OpenOffice: titoli, note, immagini, elenchi e bibliografia.":
    "Формат OpenDocument для LibreOffice и OpenOffice: заголовки, сноски, изображения, списки и библиография.",
  "Il formato standard degli eBook: si legge su Apple Books, Kobo, Calibre e si invia al Kindle. Testo che si adatta allo schermo.":
    "Стандартный формат электронных книг: читается в Apple Books, Kobo, Calibre и отправляется на Kindle. Текст подстраивается под экран.",
  "In appendice, tutti insieme":
    "В приложении, все вместе",
  "In arrivo":
    "Скоро",
  "Includi bibliografia, collegamenti e ringraziamenti finali":
    "Включить библиографию, ссылки и благодарности в конце",
  "Includi frontespizio, dedica e indice":
    "Включить титульный лист, посвящение и содержание",
  "La stampa non è un’esportazione: non modifica la tesi e non entra nelle statistiche. Nella finestra di stampa puoi anche scegliere un intervallo di pagine.":
    "Печать — не экспорт: она не меняет работу и не учитывается в статистике. В окне печати можно выбрать и диапазон страниц.",
  "LaTeX · RTF · FB2. Nel frattempo esporta in Word, ODT o EPUB.":
    "LaTeX · RTF · FB2. Пока экспортируйте в Word, ODT или EPUB.",
  "Le esportazioni di prova servono per bozze, revisioni e controlli: non modificano la tesi e non entrano nelle statistiche.":
    "Черновой экспорт нужен для набросков, проверок и правок: он не меняет работу и не учитывается в статистике.",
  "LibreOffice (.odt)":
    "LibreOffice (.odt)",
  "Markdown (.md)":
    "Markdown (.md)",
  "Nessun codice QR":
    "Без QR-кодов",
  "PDF e stampa":
    "PDF и печать",
  "PDF/A (archiviazione)":
    "PDF/A (архивирование)",
  "PDF/A-2b, il formato d’archivio chiesto dalle università per il deposito: caratteri incorporati, colori e metadati standard.":
    "PDF/A-2b — архивный формат, который вузы требуют при сдаче: встроенные шрифты, стандартные цвета и метаданные.",
  "Senza formattazione: utile per i controlli antiplagio e i conteggi.":
    "Без форматирования: удобно для проверки на плагиат и подсчётов.",
  "Si apre in Word, Pages, LibreOffice e Google Docs. Indice, rimandi e intestazioni restano funzionanti.":
    "Открывается в Word, Pages, LibreOffice и Google Docs. Содержание, перекрёстные ссылки и колонтитулы продолжают работать.",
  "Sito web (.html)":
    "Веб-страница (.html)",
  "Solo il capitolo aperto":
    "Только открытая глава",
  "Solo testo (.txt)":
    "Только текст (.txt)",
  "Testo strutturato per Pandoc, Obsidian, GitHub o la conversione in LaTeX.":
    "Структурированный текст для Pandoc, Obsidian, GitHub или перевода в LaTeX.",
  "Tipografia (versione definitiva)":
    "Типография (окончательная версия)",
  "Tutta la tesi":
    "Вся работа",
  "Un’unica pagina con indice laterale, immagini e video incorporati, pronta da pubblicare online.":
    "Одна страница с боковым содержанием, встроенными изображениями и видео, готовая к публикации.",
  "Word (.docx)":
    "Word (.docx)",
  "eBook (.epub)":
    "Электронная книга (.epub)",
  "Esportazione di prova completata":
    "Пробный экспорт завершён",
  "File esportato nei download":
    "Файл экспортирован в загрузки",
  "Esportazione non riuscita: {msg}":
    "Не удалось экспортировать: {msg}",
  "Lingua":
    "Язык",
  "principale":
    "основной",
  "Tutte le lingue ({n} file)":
    "Все языки ({n} файлов)",
  "Traduzione non completa in: {langs}. Le parti mancanti restano nella lingua principale.":
    "Перевод не завершён: {langs}. Недостающие части остаются на основном языке.",
} satisfies Record<string, string>;
