export default {
  "Allinea a destra":
    "右揃え",
  "Allinea a sinistra":
    "左揃え",
  "Applica":
    "適用",
  "Barrato":
    "取り消し線",
  "Capitolo non numerato":
    "番号なしの章",
  "Centra":
    "中央揃え",
  "Citazione":
    "引用",
  "Clic per modificare":
    "クリックして編集",
  "Colore del foglio":
    "用紙の色",
  "Corsivo":
    "斜体",
  "Didascalia…":
    "キャプション…",
  "Doppio clic per cambiare fonte o pagina":
    "ダブルクリックで文献またはページを変更",
  "Doppio clic per modificare":
    "ダブルクリックで編集",
  "Elenco numerato":
    "番号付きリスト",
  "Elenco puntato":
    "箇条書き",
  "Elimina la nota":
    "注を削除",
  "Facoltativo":
    "任意",
  "Formattazione":
    "書式",
  "Giustifica":
    "両端揃え",
  "G":
    "B",
  "C":
    "I",
  "S":
    "U",
  "Grassetto":
    "太字",
  "I video di YouTube vengono incorporati nella versione web; in Word e PDF diventano un link.":
    "YouTube の動画はウェブ版に埋め込まれ、Word と PDF ではリンクになります。",
  "Il punto di arrivo di questo rimando è stato eliminato":
    "この相互参照の参照先は削除されました",
  "Immagine non trovata nel gestore immagini":
    "画像マネージャーに画像が見つかりません",
  "Indagine non trovata: è stata eliminata?":
    "アンケートが見つかりません。削除されましたか？",
  "Indirizzo (URL)":
    "アドレス (URL)",
  "Indirizzo del video":
    "動画のアドレス",
  "Indirizzo del video non riconosciuto.":
    "動画のアドレスを認識できません。",
  "Inserisci":
    "挿入",
  "Inserisci link":
    "リンクを挿入",
  "Inserisci video":
    "動画を挿入",
  "Intestazione dalla seconda pagina del capitolo":
    "ヘッダーは章の 2 ページ目から",
  "La fonte di questa citazione è stata eliminata":
    "この引用の文献は削除されました",
  "Larghezza":
    "幅",
  "Linea separatrice":
    "区切り線",
  "Link":
    "リンク",
  "Modifica il report":
    "レポートを編集",
  "Modifica link":
    "リンクを編集",
  "Nessuna risposta ancora: il report si riempirà quando arriveranno i risultati.":
    "まだ回答がありません。結果が届くとレポートが埋まります。",
  "Nome del segnalibro (es. «Definizione di mobilità dolce»):":
    "しおりの名前（例: «ソフトモビリティの定義»）：",
  "Nota a piè di pagina":
    "脚注",
  "Nota vuota":
    "空の注",
  "Note del capitolo":
    "章の注",
  "Oppure scegli tra le risorse salvate":
    "または保存済みのリソースから選択",
  "Pagina PDF allegata, non modificabile":
    "添付 PDF ページ（ロック済み）",
  "Pagina non disponibile":
    "ページを表示できません",
  "Paragrafo (1.1)":
    "節 (1.1)",
  "Report dell’indagine":
    "アンケートのレポート",
  "Rimuovi dal testo":
    "本文から削除",
  "Rimuovi formattazione":
    "書式をクリア",
  "Rimuovi link":
    "リンクを削除",
  "Ripeti":
    "やり直し",
  "Segnalibro":
    "しおり",
  "Sottolineato":
    "下線",
  "Sottoparagrafo (1.1.1)":
    "小節 (1.1.1)",
  "Stile del paragrafo":
    "段落スタイル",
  "Testo":
    "本文",
  "Testo del link":
    "リンクのテキスト",
  "Testo della nota…":
    "注の本文…",
  "Titolo del capitolo":
    "章のタイトル",
  "Titolo del video":
    "動画のタイトル",
  "Togli questa pagina dalla tesi":
    "このページを論文から外す",
  "Vai a: {title}  ({key}+clic)":
    "移動: {title}  ({key}+クリック)",
  "Vai al richiamo":
    "参照箇所へ",
  "Vai al richiamo nel testo":
    "本文中の参照箇所へ移動",
  "Video":
    "動画",
  "Zoom":
    "ズーム",
  "rimando non valido":
    "無効な参照",
  "si aggiorna da solo quando cambiano le risposte":
    "回答が変わると自動で更新されます",
} satisfies Record<string, string>;
