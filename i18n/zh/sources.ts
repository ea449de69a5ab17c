export default {
  "Il capitolo è in sola lettura: la citazione non è stata cambiata.":
    "该章节为只读：引用未更改。",
  "… e altre {n} voci non importate":
    "……另有 {n} 条未导入",
  "… e altre {n} segnalazioni":
    "……另有 {n} 条提示",
  "Aggiorna":
    "更新",
  "Aggiungi alla bibliografia":
    "添加到参考文献",
  "Aggiungi fonte":
    "添加文献",
  "Aggiungi la prima fonte":
    "添加第一条文献",
  "Aggiungi libri, articoli e siti: incolla un DOI, un ISBN o un indirizzo e Folium compila i dati da solo.":
    "添加图书、文章和网站：粘贴 DOI、ISBN 或网址，Folium 会自动填写信息。",
  "Altro":
    "其他",
  "Anno":
    "年份",
  "Anteprima":
    "预览",
  "Apri nel browser":
    "在浏览器中打开",
  "Articolo di rivista":
    "期刊文章",
  "Autori":
    "作者",
  "Bibliografia":
    "参考文献",
  "Bibliografia (BibTeX, CSL-JSON)":
    "参考文献（BibTeX、CSL-JSON）",
  "Capitolo di un libro":
    "图书章节",
  "Cerca per autore o titolo…":
    "按作者或标题搜索…",
  "Cerca per autore, titolo, DOI…":
    "按作者、标题、DOI 搜索…",
  "Cerca tra le risorse…":
    "搜索资源…",
  "Chiedi al relatore quale stile usare: si può cambiare in qualsiasi momento, tutte le citazioni si aggiornano.":
    "请向导师确认使用哪种格式：可随时更改，所有引用都会随之更新。",
  "Cita nel testo":
    "在正文中引用",
  "Cita una fonte":
    "引用文献",
  "Cognome, Nome; separati da punto e virgola":
    "姓, 名；用分号分隔",
  "Collana / contenitore":
    "丛书 / 所属出版物",
  "Compila":
    "填写",
  "Consultato il":
    "访问日期",
  "Continua per tutta la tesi":
    "全文连续编号",
  "Curatori":
    "编者",
  "DOI":
    "DOI",
  "DOI riconosciuto: i dati arrivano da Crossref.":
    "已识别 DOI：信息来自 Crossref。",
  "Editore":
    "出版社",
  "Edizione (n.)":
    "版次（号）",
  "Elimina":
    "删除",
  "Eliminare la fonte?":
    "删除该文献？",
  "File .bib o CSL-JSON esportato da Zotero, Mendeley, JabRef":
    "从 Zotero、Mendeley、JabRef 导出的 .bib 或 CSL-JSON 文件",
  "File non leggibile: {msg}":
    "无法读取文件：{msg}",
  "Fonti":
    "文献",
  "Fonti in bibliografia":
    "参考文献中的文献",
  "ISBN":
    "ISBN",
  "ISBN riconosciuto: i dati arrivano da Open Library.":
    "已识别 ISBN：信息来自 Open Library。",
  "Importa":
    "导入",
  "In nota apparirà (prima citazione)":
    "脚注中将显示（首次引用）",
  "Incolla un DOI, un ISBN o l’indirizzo di una pagina web":
    "粘贴 DOI、ISBN 或网页地址",
  "Indirizzo non accettato: usa un indirizzo http, https o ftp.":
    "地址不被接受：请使用 http、https 或 ftp 地址。",
  "Indirizzo web":
    "网址",
  "Indirizzo web: Folium legge titolo, autore e data dalla pagina.":
    "网址：Folium 会从网页读取标题、作者和日期。",
  "Inserisci almeno il titolo":
    "请至少填写标题",
  "Inserisci citazione":
    "插入引用",
  "Inserisci come link (sul testo selezionato o al cursore)":
    "作为链接插入（加在所选文字上或光标处）",
  "La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.":
    "参考文献为空。请先添加文献（只需 DOI、ISBN 或网址），然后再引用。",
  "La fonte è citata {n} volte: le citazioni resteranno segnalate come non valide. Eliminarla?":
    "该文献被引用了 {n} 次：这些引用将保留并标记为无效。确定删除吗？",
  "Libro":
    "图书",
  "Luogo di edizione":
    "出版地",
  "Modifica":
    "编辑",
  "Modifica citazione":
    "编辑引用",
  "Modifica fonte":
    "编辑文献",
  "Nel testo apparirà":
    "正文中将显示",
  "Nessun risultato.":
    "没有结果。",
  "Nome del sito":
    "网站名称",
  "Non compare nella bibliografia":
    "不会出现在参考文献中",
  "Nota (facoltativa)":
    "备注（可选）",
  "Nota personale":
    "个人备注",
  "Numerazione delle note":
    "脚注编号",
  "Numero":
    "期号",
  "Nuova fonte":
    "新文献",
  "Oppure compila i campi qui sotto.":
    "或填写下面的字段。",
  "Pagina (es. 23 o 23-25)":
    "页码（如 23 或 23-25）",
  "Pagina web":
    "网页",
  "Pagine (es. 45-67)":
    "页码（如 45-67）",
  "Per citare, posiziona il cursore nel testo e usa":
    "引用时，请将光标放在正文中，然后使用",
  "Posiziona il cursore nel testo del capitolo, poi cita.":
    "请先将光标放在章节正文中，再进行引用。",
  "Posiziona il cursore nel testo del capitolo, poi inserisci il link.":
    "请先将光标放在章节正文中，再插入链接。",
  "Questa fonte è già in bibliografia: {label}":
    "该文献已在参考文献中：{label}",
  "Rapporto / documento":
    "报告 / 文件",
  "Ricerca in corso…":
    "正在查找…",
  "Ricomincia a ogni capitolo":
    "每章重新编号",
  "Risorse e link":
    "资源和链接",
  "Rivista":
    "期刊",
  "Salva link":
    "保存链接",
  "Salva qui i siti, gli articoli e i documenti che consulti più spesso.":
    "在这里保存你最常查阅的网站、文章和文件。",
  "Solo quelle citate nel testo":
    "仅正文中引用的",
  "Stile citazionale":
    "引用格式",
  "Tesi":
    "学位论文",
  "Titolo (facoltativo)":
    "标题（可选）",
  "Titolo del volume":
    "书名",
  "Titolo della bibliografia":
    "参考文献标题",
  "Tutte quelle inserite":
    "所有已添加的",
  "Università":
    "大学",
  "Voce {at} {name}: {note}":
    "条目 {at} {name}：{note}",
  "Voce {at} {name} non importata: {reason}":
    "条目 {at} {name} 未导入：{reason}",
  "Volume / annata":
    "卷 / 年度",
  "citata {n}×":
    "已引用 {n} 次",
  "comandi TeX non convertiti, tolti dal testo: {commands}":
    "未能转换的 TeX 命令，已从文本中删除：{commands}",
  "la voce collegata {key} non è nel file":
    "文件中没有关联条目 {key}",
  "macro troppo grandi":
    "宏过大",
  "manca il titolo":
    "缺少标题",
  "non citata":
    "未引用",
  "non è una voce":
    "不是条目",
  "o «Cita» nella barra.":
    "或工具栏中的“引用”。",
  "parentesi graffe non chiuse":
    "花括号未闭合",
  "un campo non è leggibile":
    "有字段无法读取",
  "{n} fonti importate":
    "已导入 {n} 条文献",
  "{n} fonti importate ({m} già presenti)":
    "已导入 {n} 条文献（{m} 条已存在）",
} satisfies Record<string, string>;
