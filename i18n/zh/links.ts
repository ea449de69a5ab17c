export default {
  "Inserisci un rimando interno":
    "插入内部交叉引用",
  "Il rimando mostra il numero aggiornato del capitolo, paragrafo o figura (es. «§ 3.2»), anche se in seguito sposti i capitoli. Per rimandare a un punto qualsiasi del testo, crea prima un segnalibro con il pulsante":
    "交叉引用显示章、节或图的最新编号（例如«§ 3.2»），即使之后移动了章节也是如此。要引用正文中的任意位置，请先用工具栏上的按钮",
  "della barra.":
    "创建书签。",
  "Cerca per titolo o numero…":
    "按标题或编号搜索…",
  "Tutto":
    "全部",
  "Paragrafi":
    "节",
  "Figure":
    "图",
  "Segnalibri":
    "书签",
  "Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.":
    "未找到任何内容。请添加节（«节»样式）、图或书签，以便引用它们。",
  "Collegamenti interni":
    "内部链接",
  "Inserisci un rimando":
    "插入交叉引用",
  "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: {key}+clic o doppio clic su un rimando per raggiungerlo.":
    "移动章或节时，交叉引用会自动更新。在正文中：{key}+单击或双击交叉引用即可跳转到其目标。",
  "1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso.":
    "1 个交叉引用指向已删除的内容：它在正文中以红色突出显示。",
  "{n} rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.":
    "{n} 个交叉引用指向已删除的内容：它们在正文中以红色突出显示。",
  "In uscita da questo capitolo ({n})":
    "本章引出的引用（{n}）",
  "Nessun rimando in questo capitolo.":
    "本章没有交叉引用。",
  "Rimando non valido":
    "无效的交叉引用",
  "In entrata da altri capitoli ({n})":
    "其他章引入的引用（{n}）",
  "Nessun altro capitolo rimanda qui.":
    "没有其他章引用这里。",
  "da {from}":
    "来自 {from}",
  "Punti di arrivo in questo capitolo ({n})":
    "本章的引用目标（{n}）",
  "Paragrafi, figure e segnalibri di questo capitolo compariranno qui.":
    "本章的节、图和书签将显示在这里。",
} satisfies Record<string, string>;
