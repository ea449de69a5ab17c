export default {
  "Opera mia":
    "我的作品",
  "Propria":
    "自有",
  "Foto, grafico o disegno realizzato da te.":
    "你自己拍摄或绘制的照片、图表或图画。",
  "CC0 – Nessun diritto riservato":
    "CC0 – 不保留任何权利",
  "Uso libero, anche senza citare l’autore (citarlo resta buona pratica).":
    "可自由使用，无需注明作者（注明仍是好习惯）。",
  "Pubblico dominio":
    "公有领域",
  "PD":
    "PD",
  "Opera non più protetta da diritto d’autore.":
    "已不受版权保护的作品。",
  "CC BY – Attribuzione":
    "CC BY – 署名",
  "Libera, con attribuzione all’autore e link alla licenza.":
    "可自由使用，但须注明作者并附许可链接。",
  "CC BY-SA – Attribuzione, condividi allo stesso modo":
    "CC BY-SA – 署名，相同方式共享",
  "Libera con attribuzione; se la modifichi, l’immagine modificata va rilasciata con la stessa licenza.":
    "注明作者即可自由使用；如修改，修改后的图片须以相同许可发布。",
  "CC BY-ND – Attribuzione, non opere derivate":
    "CC BY-ND – 署名，禁止演绎",
  "Puoi usarla con attribuzione ma NON modificarla (niente ritagli o filtri).":
    "可注明作者后使用，但不得修改（不可裁剪或加滤镜）。",
  "CC BY-NC – Attribuzione, non commerciale":
    "CC BY-NC – 署名，非商业性使用",
  "Adatta a una tesi; non usarla se la tesi verrà pubblicata a scopo commerciale.":
    "适用于论文；若论文将用于商业出版，请勿使用。",
  "CC BY-NC-SA – Non commerciale, stessa licenza":
    "CC BY-NC-SA – 非商业性使用，相同方式共享",
  "Adatta a una tesi non commerciale; le modifiche vanno condivise con la stessa licenza.":
    "适用于非商业论文；修改后须以相同许可共享。",
  "CC BY-NC-ND – Non commerciale, non modificabile":
    "CC BY-NC-ND – 非商业性使用，禁止演绎",
  "Solo uso non commerciale e senza modifiche.":
    "仅限非商业使用，且不得修改。",
  "Con permesso dell’autore":
    "经作者许可",
  "Permesso":
    "许可",
  "Conserva la conferma scritta dell’autore.":
    "请保存作者的书面确认。",
  "Licenza sconosciuta":
    "许可未知",
  "Da verificare":
    "待核实",
  "Diritti non verificati. In una tesi puoi usarla solo come citazione a fini di critica o discussione (art. 70 L. 633/1941), indicando autore e fonte. Meglio cercare un’alternativa libera.":
    "权利未核实。在论文中只能作为评论或讨论目的的引用使用（意大利第 633/1941 号法律第 70 条），并注明作者和来源。最好寻找自由替代图片。",
  "{n} figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.":
    "{n} 张图片的许可仍待核实。提交前请在图片库中检查。",
  "Libero":
    "自由",
  "Immagine":
    "图片",
  "Immagine incollata":
    "粘贴的图片",
  "Immagine non leggibile":
    "无法读取图片",
  "L’immagine è troppo grande per essere aperta.":
    "图片太大，无法打开。",
  "Immagine aggiunta. Indica la licenza nel gestore immagini.":
    "图片已添加。请在图片库中注明许可。",
  "{n} immagini aggiunte. Indica la licenza nel gestore immagini.":
    "已添加 {n} 张图片。请在图片库中注明许可。",
  "Immagini":
    "图片",
  "Applica modifiche":
    "应用修改",
  "Apri la fonte":
    "打开来源",
  "Autore (per l’attribuzione)":
    "作者（用于署名）",
  "Bianco e nero (per la stampa)":
    "黑白（用于打印）",
  "Cerca immagini libere":
    "搜索自由图片",
  "Contrasto":
    "对比度",
  "Da file":
    "从文件",
  "Eliminare l’immagine dal gestore?":
    "要从图片库中删除此图片吗？",
  "Fonte (URL)":
    "来源（网址）",
  "Immagine modificata: le figure nel testo sono aggiornate":
    "图片已修改：正文中的图片已更新",
  "La licenza {lic} non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.":
    "{lic} 许可不允许修改：裁剪和调整会产生不被允许的演绎作品。",
  "Licenza":
    "许可",
  "Licenza da verificare":
    "许可待核实",
  "Licenza dichiarata da te":
    "由你声明的许可",
  "Licenza verificata alla fonte":
    "许可已在来源处核实",
  "Licenza {lic}: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già).":
    "{lic} 许可：如修改，修改后的图片须以相同许可共享（图注中已注明）。",
  "Luminosità":
    "亮度",
  "L’immagine è usata {n} volte nel testo: le figure resteranno vuote. Eliminarla?":
    "此图片在正文中使用了 {n} 次：这些图位将变为空白。要删除吗？",
  "Modifica immagine":
    "编辑图片",
  "Modifica manualmente":
    "手动修改",
  "Nome dell’immagine":
    "图片名称",
  "Orientamento":
    "方向",
  "Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine.":
    "请先将光标放在章节正文中，再插入图片。",
  "Proporzioni del ritaglio":
    "裁剪比例",
  "Puoi anche incollare o trascinare un’immagine direttamente nel testo. Trascina una miniatura nel testo per inserirla come figura.":
    "你也可以直接把图片粘贴或拖入正文。把缩略图拖入正文即可作为图插入。",
  "Rifletti orizzontalmente":
    "水平翻转",
  "Rifletti verticalmente":
    "垂直翻转",
  "Ripristina":
    "还原",
  "Ritaglio":
    "裁剪",
  "Ruota a destra":
    "向右旋转",
  "Ruota a sinistra":
    "向左旋转",
  "Saturazione":
    "饱和度",
  "Tutte":
    "全部",
  "non ancora usata":
    "尚未使用",
  "usata {n}×":
    "已使用 {n} 次",
  "Altri risultati":
    "更多结果",
  "Anche per uso commerciale":
    "也可用于商业用途",
  "Cerca":
    "搜索",
  "Cerca immagini con licenza libera":
    "搜索自由许可的图片",
  "Download non riuscito: {msg}":
    "下载失败：{msg}",
  "Immagine aggiunta ({info})":
    "图片已添加（{info}）",
  "Nessun risultato. Prova con parole diverse, anche in inglese.":
    "没有结果。请换些词试试，也可以用英文。",
  "Posso ritagliarle e modificarle":
    "我可以裁剪和修改",
  "Ricerca non riuscita. Controlla la connessione a internet e riprova.":
    "搜索失败。请检查网络连接后重试。",
  "Tutte le licenze libere":
    "所有自由许可",
  "autore non indicato":
    "未注明作者",
  "di {name}":
    "作者：{name}",
} satisfies Record<string, string>;
