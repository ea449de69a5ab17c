export default {
  "Il capitolo è in sola lettura: la citazione non è stata cambiata.":
    "Глава доступна только для чтения: ссылка не изменена.",
  "… e altre {n} voci non importate":
    "… и ещё {n} записей не импортировано",
  "… e altre {n} segnalazioni":
    "… и ещё {n} замечаний",
  "Aggiorna":
    "Обновить",
  "Aggiungi alla bibliografia":
    "Добавить в библиографию",
  "Aggiungi fonte":
    "Добавить источник",
  "Aggiungi la prima fonte":
    "Добавить первый источник",
  "Aggiungi libri, articoli e siti: incolla un DOI, un ISBN o un indirizzo e Folium compila i dati da solo.":
    "Добавляйте книги, статьи и сайты: вставьте DOI, ISBN или адрес, и Folium сам заполнит данные.",
  "Altro":
    "Другое",
  "Anno":
    "Год",
  "Anteprima":
    "Предпросмотр",
  "Apri nel browser":
    "Открыть в браузере",
  "Articolo di rivista":
    "Журнальная статья",
  "Autori":
    "Авторы",
  "Bibliografia":
    "Библиография",
  "Bibliografia (BibTeX, CSL-JSON)":
    "Библиография (BibTeX, CSL-JSON)",
  "Capitolo di un libro":
    "Глава книги",
  "Cerca per autore o titolo…":
    "Поиск по автору или названию…",
  "Cerca per autore, titolo, DOI…":
    "Поиск по автору, названию, DOI…",
  "Cerca tra le risorse…":
    "Поиск по ресурсам…",
  "Chiedi al relatore quale stile usare: si può cambiare in qualsiasi momento, tutte le citazioni si aggiornano.":
    "Спросите научного руководителя, какой стиль использовать: его можно сменить в любой момент, все ссылки обновятся.",
  "Cita nel testo":
    "Цитировать в тексте",
  "Cita una fonte":
    "Цитировать источник",
  "Cognome, Nome; separati da punto e virgola":
    "Фамилия, Имя; через точку с запятой",
  "Collana / contenitore":
    "Серия / издание",
  "Compila":
    "Заполнить",
  "Consultato il":
    "Дата обращения",
  "Continua per tutta la tesi":
    "Сквозная по всей работе",
  "Curatori":
    "Редакторы",
  "DOI":
    "DOI",
  "DOI riconosciuto: i dati arrivano da Crossref.":
    "DOI распознан: данные придут из Crossref.",
  "Editore":
    "Издательство",
  "Edizione (n.)":
    "Издание (№)",
  "Elimina":
    "Удалить",
  "Eliminare la fonte?":
    "Удалить источник?",
  "File .bib o CSL-JSON esportato da Zotero, Mendeley, JabRef":
    "Файл .bib или CSL-JSON, экспортированный из Zotero, Mendeley, JabRef",
  "File non leggibile: {msg}":
    "Файл не читается: {msg}",
  "Fonti":
    "Источники",
  "Fonti in bibliografia":
    "Источники в библиографии",
  "ISBN":
    "ISBN",
  "ISBN riconosciuto: i dati arrivano da Open Library.":
    "ISBN распознан: данные придут из Open Library.",
  "Importa":
    "Импорт",
  "In nota apparirà (prima citazione)":
    "В сноске будет (первая ссылка)",
  "Incolla un DOI, un ISBN o l’indirizzo di una pagina web":
    "Вставьте DOI, ISBN или адрес веб-страницы",
  "Indirizzo non accettato: usa un indirizzo http, https o ftp.":
    "Адрес не принят: используйте адрес http, https или ftp.",
  "Indirizzo web":
    "Веб-адрес",
  "Indirizzo web: Folium legge titolo, autore e data dalla pagina.":
    "Веб-адрес: Folium прочитает название, автора и дату со страницы.",
  "Inserisci almeno il titolo":
    "Введите хотя бы название",
  "Inserisci citazione":
    "Вставить ссылку",
  "Inserisci come link (sul testo selezionato o al cursore)":
    "Вставить как ссылку (на выделенный текст или у курсора)",
  "La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.":
    "Библиография пуста. Добавьте источник (достаточно DOI, ISBN или веб-адреса), а затем процитируйте его.",
  "La fonte è citata {n} volte: le citazioni resteranno segnalate come non valide. Eliminarla?":
    "Источник цитируется {n} раз: ссылки останутся и будут помечены как недействительные. Удалить?",
  "Libro":
    "Книга",
  "Luogo di edizione":
    "Место издания",
  "Modifica":
    "Изменить",
  "Modifica citazione":
    "Изменить ссылку",
  "Modifica fonte":
    "Изменить источник",
  "Nel testo apparirà":
    "В тексте будет",
  "Nessun risultato.":
    "Ничего не найдено.",
  "Nome del sito":
    "Название сайта",
  "Non compare nella bibliografia":
    "Не попадает в библиографию",
  "Nota (facoltativa)":
    "Заметка (необязательно)",
  "Nota personale":
    "Личная заметка",
  "Numerazione delle note":
    "Нумерация сносок",
  "Numero":
    "Номер",
  "Nuova fonte":
    "Новый источник",
  "Oppure compila i campi qui sotto.":
    "Или заполните поля ниже.",
  "Pagina (es. 23 o 23-25)":
    "Страница (напр. 23 или 23-25)",
  "Pagina web":
    "Веб-страница",
  "Pagine (es. 45-67)":
    "Страницы (напр. 45-67)",
  "Per citare, posiziona il cursore nel testo e usa":
    "Чтобы процитировать, поставьте курсор в текст и нажмите",
  "Posiziona il cursore nel testo del capitolo, poi cita.":
    "Поставьте курсор в текст главы, затем цитируйте.",
  "Posiziona il cursore nel testo del capitolo, poi inserisci il link.":
    "Поставьте курсор в текст главы, затем вставьте ссылку.",
  "Questa fonte è già in bibliografia: {label}":
    "Этот источник уже есть в библиографии: {label}",
  "Rapporto / documento":
    "Отчёт / документ",
  "Ricerca in corso…":
    "Идёт поиск…",
  "Ricomincia a ogni capitolo":
    "Заново в каждой главе",
  "Risorse e link":
    "Ресурсы и ссылки",
  "Rivista":
    "Журнал",
  "Salva link":
    "Сохранить ссылку",
  "Salva qui i siti, gli articoli e i documenti che consulti più spesso.":
    "Сохраняйте здесь сайты, статьи и документы, к которым обращаетесь чаще всего.",
  "Solo quelle citate nel testo":
    "Только процитированные в тексте",
  "Stile citazionale":
    "Стиль цитирования",
  "Tesi":
    "Диссертация",
  "Titolo (facoltativo)":
    "Название (необязательно)",
  "Titolo del volume":
    "Название сборника",
  "Titolo della bibliografia":
    "Заголовок библиографии",
  "Tutte quelle inserite":
    "Все внесённые",
  "Università":
    "Университет",
  "Voce {at} {name}: {note}":
    "Запись {at} {name}: {note}",
  "Voce {at} {name} non importata: {reason}":
    "Запись {at} {name} не импортирована: {reason}",
  "Volume / annata":
    "Том / год выпуска",
  "citata {n}×":
    "цитируется {n}×",
  "comandi TeX non convertiti, tolti dal testo: {commands}":
    "команды TeX не преобразованы и удалены из текста: {commands}",
  "la voce collegata {key} non è nel file":
    "связанной записи {key} нет в файле",
  "macro troppo grandi":
    "слишком большие макросы",
  "manca il titolo":
    "нет названия",
  "non citata":
    "не цитируется",
  "non è una voce":
    "не является записью",
  "o «Cita» nella barra.":
    "или «Цитировать» на панели.",
  "parentesi graffe non chiuse":
    "фигурные скобки не закрыты",
  "un campo non è leggibile":
    "поле не читается",
  "{n} fonti importate":
    "Импортировано источников: {n}",
  "{n} fonti importate ({m} già presenti)":
    "Импортировано источников: {n} ({m} уже были)",
} satisfies Record<string, string>;
