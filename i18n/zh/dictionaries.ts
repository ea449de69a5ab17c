// Texts of the custom dictionaries and their settings.
export default {
  "Aggiungi":
    "添加",
  "Aggiunto: {names}":
    "已添加：{names}",
  "Attivo":
    "启用",
  "Carica da file…":
    "从文件加载…",
  "Carica dizionari di ortografia e di sinonimi e contrari in qualsiasi lingua, da un file o da un link web. Il correttore usa quelli di ortografia, l’assistente quelli di sinonimi e contrari.":
    "加载任意语言的拼写词典以及同义词和反义词词典，来源可以是文件或网页链接。检查器使用拼写词典，助手使用同义词和反义词词典。",
  "Componenti aggiuntivi di Firefox":
    "Firefox 附加组件",
  "Contenuto":
    "内容",
  "Da una pagina di GitHub basta incollare il link del file: Folium scarica la versione grezza. I dizionari restano sul tuo computer, nella cartella dei dati dell’app, e valgono per tutte le tesi.":
    "在 GitHub 页面上只需粘贴文件链接：Folium 会下载原始版本。词典保存在你的电脑上、应用的数据文件夹中，适用于所有论文。",
  "Dizionari":
    "词典",
  "Dizionari Hunspell della comunità su GitHub":
    "GitHub 上社区的 Hunspell 词典",
  "Dizionari di LibreOffice su GitHub":
    "GitHub 上的 LibreOffice 词典",
  "Dizionari liberi pronti per {lang}":
    "可用于{lang}的免费词典",
  "Dizionari personalizzati":
    "自定义词典",
  "Estensioni di LibreOffice":
    "LibreOffice 扩展",
  "Fonte e licenza":
    "来源和许可",
  "Formati accettati e dove trovare altri dizionari":
    "支持的格式以及在哪里找到更多词典",
  "Il file {name} è troppo grande (massimo 80 MB).":
    "文件 {name} 太大（最大 80 MB）。",
  "Il link {name} porta a una pagina web, non a un dizionario.":
    "链接 {name} 指向的是网页，而不是词典。",
  "Inserisci un indirizzo che inizia con https://":
    "请输入以 https:// 开头的地址",
  "Lingua del dizionario":
    "词典语言",
  "Lingue della tesi":
    "论文语言",
  "Link web":
    "网页链接",
  "Nel file {name} non ho trovato parole.":
    "在文件 {name} 中没有找到单词。",
  "Nel file {name} non ho trovato sinonimi né contrari.":
    "在文件 {name} 中没有找到同义词或反义词。",
  "Nell’archivio non c’è nessun dizionario (.dic con .aff) né thesaurus (.dat).":
    "压缩包中没有词典（.dic 和 .aff）也没有同义词库（.dat）。",
  "Ortografia":
    "拼写",
  "Ortografia (parole corrette)":
    "拼写（正确的单词）",
  "Ortografia: dizionari Hunspell (.dic con il suo .aff), elenchi di parole (.txt, .lst, .csv, .tsv, .json). Sinonimi e contrari: thesaurus MyThes (.dat), tabelle e elenchi (.csv, .tsv, .txt, .json). Estensioni con dizionari: .oxt, .xpi, .zip.":
    "拼写：Hunspell 词典（.dic 及其 .aff）、单词列表（.txt、.lst、.csv、.tsv、.json）。同义词和反义词：MyThes 同义词库（.dat）、表格和列表（.csv、.tsv、.txt、.json）。含词典的扩展：.oxt、.xpi、.zip。",
  "Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome.":
    "Hunspell 词典需要同名的 .dic 和 .aff 两个文件。",
  "Riconosci dal formato":
    "根据格式识别",
  "Scarica":
    "下载",
  "Sinonimi e contrari":
    "同义词和反义词",
  "Solo contrari":
    "仅反义词",
  "Spento":
    "关闭",
  "Tutte le lingue":
    "所有语言",
  "già aggiunto":
    "已添加",
  "ortografia":
    "拼写",
  "sinonimi e contrari":
    "同义词和反义词",
  "{n} voci":
    "{n} 个词条",
};
