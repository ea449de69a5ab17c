export default {
  "Inserisci un rimando interno":
    "Вставить внутреннюю перекрёстную ссылку",
  "Il rimando mostra il numero aggiornato del capitolo, paragrafo o figura (es. «§ 3.2»), anche se in seguito sposti i capitoli. Per rimandare a un punto qualsiasi del testo, crea prima un segnalibro con il pulsante":
    "Ссылка показывает актуальный номер главы, раздела или рисунка (например, «§ 3.2»), даже если потом вы переставите главы. Чтобы сослаться на любое место текста, сначала создайте закладку кнопкой",
  "della barra.":
    "на панели.",
  "Cerca per titolo o numero…":
    "Поиск по названию или номеру…",
  "Tutto":
    "Все",
  "Paragrafi":
    "Разделы",
  "Figure":
    "Рисунки",
  "Segnalibri":
    "Закладки",
  "Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.":
    "Ничего не найдено. Добавьте разделы (стиль «Раздел»), рисунки или закладки, чтобы на них можно было сослаться.",
  "Collegamenti interni":
    "Внутренние ссылки",
  "Inserisci un rimando":
    "Вставить ссылку",
  "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: {key}+clic o doppio clic su un rimando per raggiungerlo.":
    "Ссылки обновляются сами, когда вы перемещаете главы или разделы. В тексте: {key}+щелчок или двойной щелчок по ссылке, чтобы перейти к ней.",
  "1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso.":
    "1 ссылка указывает на удалённое содержимое: в тексте она выделена красным.",
  "{n} rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.":
    "Ссылок, указывающих на удалённое содержимое: {n}. В тексте они выделены красным.",
  "In uscita da questo capitolo ({n})":
    "Исходящие из этой главы ({n})",
  "Nessun rimando in questo capitolo.":
    "В этой главе нет ссылок.",
  "Rimando non valido":
    "Недействительная ссылка",
  "In entrata da altri capitoli ({n})":
    "Входящие из других глав ({n})",
  "Nessun altro capitolo rimanda qui.":
    "Ни одна другая глава не ссылается сюда.",
  "da {from}":
    "из {from}",
  "Punti di arrivo in questo capitolo ({n})":
    "Цели ссылок в этой главе ({n})",
  "Paragrafi, figure e segnalibri di questo capitolo compariranno qui.":
    "Здесь появятся разделы, рисунки и закладки этой главы.",
} satisfies Record<string, string>;
