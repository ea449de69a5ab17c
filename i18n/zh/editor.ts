export default {
  "Allinea a destra":
    "右对齐",
  "Allinea a sinistra":
    "左对齐",
  "Applica":
    "应用",
  "Barrato":
    "删除线",
  "Capitolo non numerato":
    "未编号章节",
  "Centra":
    "居中",
  "Citazione":
    "引文",
  "Clic per modificare":
    "点击编辑",
  "Colore del foglio":
    "纸张颜色",
  "Corsivo":
    "斜体",
  "Didascalia…":
    "图注…",
  "Doppio clic per cambiare fonte o pagina":
    "双击以更改文献或页码",
  "Doppio clic per modificare":
    "双击编辑",
  "Elenco numerato":
    "编号列表",
  "Elenco puntato":
    "项目符号列表",
  "Elimina la nota":
    "删除注释",
  "Facoltativo":
    "可选",
  "Formattazione":
    "格式",
  "Giustifica":
    "两端对齐",
  "G":
    "B",
  "C":
    "I",
  "S":
    "U",
  "Grassetto":
    "粗体",
  "I video di YouTube vengono incorporati nella versione web; in Word e PDF diventano un link.":
    "YouTube 视频会嵌入网页版；在 Word 和 PDF 中会变成链接。",
  "Il punto di arrivo di questo rimando è stato eliminato":
    "此交叉引用的目标已被删除",
  "Immagine non trovata nel gestore immagini":
    "在图片管理器中找不到图片",
  "Indagine non trovata: è stata eliminata?":
    "找不到调查：是否已被删除？",
  "Indirizzo (URL)":
    "地址 (URL)",
  "Indirizzo del video":
    "视频地址",
  "Indirizzo del video non riconosciuto.":
    "无法识别视频地址。",
  "Inserisci":
    "插入",
  "Inserisci link":
    "插入链接",
  "Inserisci video":
    "插入视频",
  "Intestazione dalla seconda pagina del capitolo":
    "页眉从本章第二页开始",
  "La fonte di questa citazione è stata eliminata":
    "此引用的文献已被删除",
  "Larghezza":
    "宽度",
  "Linea separatrice":
    "分隔线",
  "Link":
    "链接",
  "Modifica il report":
    "编辑报告",
  "Modifica link":
    "编辑链接",
  "Nessuna risposta ancora: il report si riempirà quando arriveranno i risultati.":
    "尚无回复：结果到达后报告会自动填充。",
  "Nome del segnalibro (es. «Definizione di mobilità dolce»):":
    "书签名称（例如 «慢行交通的定义»）：",
  "Nota a piè di pagina":
    "脚注",
  "Nota vuota":
    "空注释",
  "Note del capitolo":
    "本章注释",
  "Oppure scegli tra le risorse salvate":
    "或从已保存的资源中选择",
  "Pagina PDF allegata, non modificabile":
    "附加的 PDF 页面（已锁定）",
  "Pagina non disponibile":
    "页面不可用",
  "Paragrafo (1.1)":
    "节 (1.1)",
  "Report dell’indagine":
    "调查报告",
  "Rimuovi dal testo":
    "从正文中移除",
  "Rimuovi formattazione":
    "清除格式",
  "Rimuovi link":
    "移除链接",
  "Ripeti":
    "重做",
  "Segnalibro":
    "书签",
  "Sottolineato":
    "下划线",
  "Sottoparagrafo (1.1.1)":
    "小节 (1.1.1)",
  "Stile del paragrafo":
    "段落样式",
  "Testo":
    "正文",
  "Testo del link":
    "链接文字",
  "Testo della nota…":
    "注释内容…",
  "Titolo del capitolo":
    "章节标题",
  "Titolo del video":
    "视频标题",
  "Togli questa pagina dalla tesi":
    "从论文中移除此页",
  "Vai a: {title}  ({key}+clic)":
    "转到：{title}  ({key}+点击)",
  "Vai al richiamo":
    "转到标注",
  "Vai al richiamo nel testo":
    "转到正文中的标注",
  "Video":
    "视频",
  "Zoom":
    "缩放",
  "rimando non valido":
    "无效引用",
  "si aggiorna da solo quando cambiano le risposte":
    "回复变化时自动更新",
} satisfies Record<string, string>;
