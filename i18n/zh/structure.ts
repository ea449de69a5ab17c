export default {
  "Pagine misurate nell’anteprima di stampa":
    "在打印预览中测得的页数",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "估计页数：PDF 预览后显示准确页数",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "已选中章节“{title}”：用方向键移动，按 Enter 放下，按 Esc 取消。",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "章节“{title}”已移到第 {n} 位（共 {total} 位）。",
  "Spostamento annullato.":
    "已取消移动。",
  "Posizione {n} di {total}":
    "第 {n} 位，共 {total} 位",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "删除章节“{title}”？此操作无法撤销。",
  "Aggiungi capitolo dopo quello aperto":
    "在当前章节后添加章节",
  "Sposta il capitolo {title}":
    "移动章节 {title}",
  "Capitolo {n}":
    "第 {n} 章",
  "Non numerato":
    "不编号",
  "Sposta su":
    "上移",
  "Sposta giù":
    "下移",
  "Elimina capitolo":
    "删除章节",
  "Numerato: clic per escluderlo dalla numerazione":
    "已编号：点击以取消编号",
  "Non numerato: clic per numerarlo":
    "未编号：点击以编号",
  "pag.":
    "页",
  "pagg.":
    "页",
  "parola":
    "词",
  "parole":
    "词",
  "{n} giorni alla consegna":
    "距离提交还有 {n} 天",
  "Consegna oggi":
    "今天提交",
  "Scadenza passata":
    "已过截止日期",
  "1 parola":
    "1 个词",
  "{n} parole":
    "{n} 个词",
  "1 pagina":
    "1 页",
  "{n} pagine":
    "{n} 页",
  "{n}% dell’obiettivo":
    "已完成目标的 {n}%",
  "Impostazioni della tesi":
    "论文设置",
  "Tesi di laurea triennale":
    "学士学位论文",
  "Tesi di laurea magistrale":
    "硕士学位论文",
  "Tesi di laurea magistrale a ciclo unico":
    "本硕连读学位论文",
  "Tesi di dottorato":
    "博士学位论文",
  "Tesi di master":
    "研究生进修课程论文",
  "Elaborato finale":
    "毕业设计",
  "incluso":
    "内置",
  "Titolo":
    "标题",
  "Puoi cambiarlo quando vuoi":
    "随时可以修改",
  "Il tuo nome":
    "你的姓名",
  "Tipo":
    "类型",
  "Lingua della tesi":
    "论文语言",
  "Font della tesi":
    "论文字体",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "你输入或粘贴的所有文字都会转换为此字体。许多大学要求使用 Times New Roman 12 磅。",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "每一章都始于一张白纸和一个好问题。",
  "Inizia a scrivere":
    "开始写作",
  "Tipo di tesi":
    "论文类型",
  "Sottotitolo":
    "副标题",
  "Candidato/a":
    "答辩人",
  "Matricola":
    "学号",
  "Università degli Studi di…":
    "……大学",
  "Dipartimento / Facoltà":
    "系 / 学院",
  "Corso di laurea":
    "专业",
  "Relatore/Relatrice":
    "导师",
  "Prof. …":
    "…教授",
  "Correlatore/Correlatrice":
    "副导师",
  "Anno accademico":
    "学年",
  "2025/26":
    "2025/26",
  "All’inizio, dopo la dedica":
    "在开头，献词之后",
  "Alla fine della tesi":
    "在论文末尾",
  "Dedica":
    "献词",
  "Viene impaginata da sola, su una pagina dopo il frontespizio, allineata a destra.":
    "单独排在扉页后的一页上，右对齐。",
  "Ringraziamenti":
    "致谢",
  "Posizione dei ringraziamenti":
    "致谢的位置",
  "Includi l’indice nell’esportazione":
    "导出时包含目录",
  "Obiettivo di parole":
    "字数目标",
  "Una tesi triennale va di solito da 10.000 a 25.000 parole, una magistrale da 25.000 a 50.000: verifica il regolamento del tuo corso.":
    "学士论文通常为 10,000 至 25,000 词，硕士论文为 25,000 至 50,000 词：请查看你所在专业的规定。",
  "Data di consegna":
    "提交日期",
  "Il conto alla rovescia compare in fondo alla barra laterale.":
    "倒计时显示在侧栏底部。",
  "Sinistra":
    "左",
  "Centro":
    "中",
  "Destra":
    "右",
  "vuoto":
    "空",
  "Stato dell’arte":
    "研究现状",
  "Anteprima di una pagina dispari":
    "奇数页预览",
  "Scegli cosa mostrare in alto e in basso in ogni pagina. Fai clic su un campo e poi su un segnaposto per inserirlo.":
    "选择每页顶部和底部显示的内容。先点击一个字段，再点击占位符即可插入。",
  "Intestazione":
    "页眉",
  "Piè di pagina":
    "页脚",
  "Nascondi l’intestazione sulla prima pagina di ogni capitolo":
    "每章首页不显示页眉",
  "Pagine affiancate (stampa fronte-retro): sinistra e destra si scambiano sulle pagine pari":
    "对页（双面打印）：偶数页左右互换",
  "{font} è un font di sistema: su computer dove non è installato viene sostituito da uno simile. I font con l’etichetta «incluso» funzionano ovunque.":
    "{font} 是系统字体：在未安装它的电脑上会被相似字体替代。带“内置”标签的字体在任何地方都可用。",
  "Corpo del testo (pt)":
    "正文字号（磅）",
  "Interlinea":
    "行距",
  "Formato carta":
    "纸张尺寸",
  "Con queste impostazioni una pagina contiene circa {n} parole: il conteggio delle pagine nella barra laterale è una stima basata su questo valore.":
    "按此设置，每页约 {n} 个词：侧栏中的页数是基于此值的估计。",
  "Colore libero":
    "自定义颜色",
  "Colori usati di recente":
    "最近使用的颜色",
  "Temperatura":
    "色温",
  "Calda · 2700 K":
    "暖 · 2700 K",
  "Neutra · 6500 K":
    "中性 · 6500 K",
  "Fredda · 10000 K":
    "冷 · 10000 K",
  "Bianco":
    "白色",
  "Foglio scuro: il testo diventa chiaro per restare leggibile.":
    "深色纸张：文字会变为浅色以保持可读。",
  "Usa il colore del foglio anche nel PDF e nelle esportazioni":
    "在 PDF 和导出文件中也使用纸张颜色",
  "Se è spento, il colore serve solo mentre scrivi: PDF, stampa e documenti esportati restano su carta bianca.":
    "关闭时，颜色仅用于写作：PDF、打印和导出文档仍为白纸。",
  "Word mostra il colore della pagina sullo schermo ma lo stampa solo se nelle sue opzioni di stampa sono attivi i colori e le immagini di sfondo.":
    "Word 会在屏幕上显示页面颜色，但只有在其打印选项中启用背景色和图像时才会打印。",
  "Fatto":
    "完成",
  "A4 (21 × 29,7 cm)":
    "A4（21 × 29.7 厘米）",
  "B5 (17,6 × 25 cm)":
    "B5（17.6 × 25 厘米）",
  "A5 (14,8 × 21 cm)":
    "A5（14.8 × 21 厘米）",
  "Letter (USA)":
    "Letter（美国）",
  "Margine superiore (cm)":
    "上边距（厘米）",
  "Margine inferiore (cm)":
    "下边距（厘米）",
  "Margine interno / rilegatura (cm)":
    "内侧边距 / 装订（厘米）",
  "Margine esterno (cm)":
    "外侧边距（厘米）",
  "Titolo tesi":
    "论文标题",
  "Autore":
    "作者",
  "Capitolo corrente":
    "当前章节",
  "N. pagina":
    "页码",
  "Totale pagine":
    "总页数",
  "Relatore":
    "导师",
  "Dati e frontespizio":
    "信息与扉页",
  "Font e pagina":
    "字体与页面",
  "Intestazioni":
    "页眉页脚",
  "Dedica e ringraziamenti":
    "献词与致谢",
  "Obiettivi":
    "目标",
  "App":
    "应用",
  "molto calda":
    "很暖",
  "calda":
    "暖",
  "leggermente calda":
    "微暖",
  "neutra":
    "中性",
  "fredda":
    "冷",
  "molto fredda":
    "很冷",
  "Avorio":
    "象牙白",
  "Crema":
    "奶油色",
  "Carta riciclata":
    "再生纸",
  "Seppia":
    "棕褐色",
  "Grigio perla":
    "珍珠灰",
  "Azzurro chiaro":
    "浅蓝",
  "Verde salvia":
    "鼠尾草绿",
  "Foglio scuro":
    "深色纸张",
} satisfies Record<string, string>;
