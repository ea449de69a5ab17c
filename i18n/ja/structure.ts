export default {
  "Pagine misurate nell’anteprima di stampa":
    "印刷プレビューで計測したページ数",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "推定ページ数：正確な数は PDF プレビューの後に表示されます",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "章「{title}」をつかみました：矢印キーで移動、Enter で配置、Esc で取り消し。",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "章「{title}」を {total} 件中 {n} 番目に移動しました。",
  "Spostamento annullato.":
    "移動を取り消しました。",
  "Posizione {n} di {total}":
    "{total} 件中 {n} 番目",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "章「{title}」を削除しますか？この操作は元に戻せません。",
  "Aggiungi capitolo dopo quello aperto":
    "開いている章の後に章を追加",
  "Sposta il capitolo {title}":
    "章 {title} を移動",
  "Capitolo {n}":
    "第 {n} 章",
  "Non numerato":
    "番号なし",
  "Sposta su":
    "上へ移動",
  "Sposta giù":
    "下へ移動",
  "Elimina capitolo":
    "章を削除",
  "Numerato: clic per escluderlo dalla numerazione":
    "番号あり：クリックで番号付けから外します",
  "Non numerato: clic per numerarlo":
    "番号なし：クリックで番号を付けます",
  "pag.":
    "ページ",
  "pagg.":
    "ページ",
  "parola":
    "語",
  "parole":
    "語",
  "{n} giorni alla consegna":
    "提出まであと {n} 日",
  "Consegna oggi":
    "今日が提出日",
  "Scadenza passata":
    "締め切りを過ぎました",
  "1 parola":
    "1 語",
  "{n} parole":
    "{n} 語",
  "1 pagina":
    "1 ページ",
  "{n} pagine":
    "{n} ページ",
  "{n}% dell’obiettivo":
    "目標の {n}%",
  "Impostazioni della tesi":
    "論文の設定",
  "Tesi di laurea triennale":
    "学士論文",
  "Tesi di laurea magistrale":
    "修士論文",
  "Tesi di laurea magistrale a ciclo unico":
    "一貫制修士課程の論文",
  "Tesi di dottorato":
    "博士論文",
  "Tesi di master":
    "専門職修士課程の論文",
  "Elaborato finale":
    "卒業制作",
  "incluso":
    "同梱",
  "Titolo":
    "タイトル",
  "Puoi cambiarlo quando vuoi":
    "いつでも変更できます",
  "Il tuo nome":
    "あなたの名前",
  "Tipo":
    "種類",
  "Lingua della tesi":
    "論文の言語",
  "Font della tesi":
    "論文のフォント",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "入力または貼り付けたテキストはすべてこのフォントに変換されます。多くの大学は Times New Roman 12 pt を求めています。",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "どの章も、白紙のページとよい問いから始まります。",
  "Inizia a scrivere":
    "書き始める",
  "Tipo di tesi":
    "論文の種類",
  "Sottotitolo":
    "副題",
  "Candidato/a":
    "提出者",
  "Matricola":
    "学籍番号",
  "Università degli Studi di…":
    "……大学",
  "Dipartimento / Facoltà":
    "学科 / 学部",
  "Corso di laurea":
    "学位課程",
  "Relatore/Relatrice":
    "指導教員",
  "Prof. …":
    "…教授",
  "Correlatore/Correlatrice":
    "副指導教員",
  "Anno accademico":
    "学年度",
  "2025/26":
    "2025/26",
  "All’inizio, dopo la dedica":
    "冒頭、献辞の後",
  "Alla fine della tesi":
    "論文の最後",
  "Dedica":
    "献辞",
  "Viene impaginata da sola, su una pagina dopo il frontespizio, allineata a destra.":
    "扉の後の 1 ページに単独で、右揃えで組まれます。",
  "Ringraziamenti":
    "謝辞",
  "Posizione dei ringraziamenti":
    "謝辞の位置",
  "Includi l’indice nell’esportazione":
    "書き出しに目次を含める",
  "Obiettivo di parole":
    "目標語数",
  "Una tesi triennale va di solito da 10.000 a 25.000 parole, una magistrale da 25.000 a 50.000: verifica il regolamento del tuo corso.":
    "学士論文はふつう 10,000〜25,000 語、修士論文は 25,000〜50,000 語です。所属課程の規程を確認してください。",
  "Data di consegna":
    "提出日",
  "Il conto alla rovescia compare in fondo alla barra laterale.":
    "カウントダウンはサイドバーの下に表示されます。",
  "Sinistra":
    "左",
  "Centro":
    "中央",
  "Destra":
    "右",
  "vuoto":
    "空欄",
  "Stato dell’arte":
    "先行研究",
  "Anteprima di una pagina dispari":
    "奇数ページのプレビュー",
  "Scegli cosa mostrare in alto e in basso in ogni pagina. Fai clic su un campo e poi su un segnaposto per inserirlo.":
    "各ページの上と下に表示する内容を選びます。欄をクリックしてからプレースホルダーをクリックすると挿入されます。",
  "Intestazione":
    "ヘッダー",
  "Piè di pagina":
    "フッター",
  "Nascondi l’intestazione sulla prima pagina di ogni capitolo":
    "各章の最初のページではヘッダーを表示しない",
  "Pagine affiancate (stampa fronte-retro): sinistra e destra si scambiano sulle pagine pari":
    "見開き（両面印刷）：偶数ページで左右が入れ替わります",
  "{font} è un font di sistema: su computer dove non è installato viene sostituito da uno simile. I font con l’etichetta «incluso» funzionano ovunque.":
    "{font} はシステムフォントです。インストールされていないコンピューターでは似たフォントに置き換えられます。「同梱」ラベルのフォントはどこでも使えます。",
  "Corpo del testo (pt)":
    "本文の文字サイズ（pt）",
  "Interlinea":
    "行間",
  "Formato carta":
    "用紙サイズ",
  "Con queste impostazioni una pagina contiene circa {n} parole: il conteggio delle pagine nella barra laterale è una stima basata su questo valore.":
    "この設定では 1 ページに約 {n} 語入ります。サイドバーのページ数はこの値に基づく推定です。",
  "Colore libero":
    "自由な色",
  "Colori usati di recente":
    "最近使った色",
  "Temperatura":
    "色温度",
  "Calda · 2700 K":
    "暖色 · 2700 K",
  "Neutra · 6500 K":
    "ニュートラル · 6500 K",
  "Fredda · 10000 K":
    "寒色 · 10000 K",
  "Bianco":
    "白",
  "Foglio scuro: il testo diventa chiaro per restare leggibile.":
    "暗い用紙：読みやすさを保つため文字が明るくなります。",
  "Usa il colore del foglio anche nel PDF e nelle esportazioni":
    "PDF と書き出しにも用紙の色を使う",
  "Se è spento, il colore serve solo mentre scrivi: PDF, stampa e documenti esportati restano su carta bianca.":
    "オフのとき、色は執筆中だけのものです。PDF、印刷、書き出した文書は白い紙のままです。",
  "Word mostra il colore della pagina sullo schermo ma lo stampa solo se nelle sue opzioni di stampa sono attivi i colori e le immagini di sfondo.":
    "Word は画面にページの色を表示しますが、印刷オプションで背景の色とイメージが有効なときだけ印刷します。",
  "Fatto":
    "完了",
  "A4 (21 × 29,7 cm)":
    "A4（21 × 29.7 cm）",
  "B5 (17,6 × 25 cm)":
    "B5（17.6 × 25 cm）",
  "A5 (14,8 × 21 cm)":
    "A5（14.8 × 21 cm）",
  "Letter (USA)":
    "レター（米国）",
  "Margine superiore (cm)":
    "上余白（cm）",
  "Margine inferiore (cm)":
    "下余白（cm）",
  "Margine interno / rilegatura (cm)":
    "内側余白 / 綴じしろ（cm）",
  "Margine esterno (cm)":
    "外側余白（cm）",
  "Titolo tesi":
    "論文タイトル",
  "Autore":
    "著者",
  "Capitolo corrente":
    "現在の章",
  "N. pagina":
    "ページ番号",
  "Totale pagine":
    "総ページ数",
  "Relatore":
    "指導教員",
  "Dati e frontespizio":
    "情報と扉",
  "Font e pagina":
    "フォントとページ",
  "Intestazioni":
    "ヘッダー",
  "Dedica e ringraziamenti":
    "献辞と謝辞",
  "Obiettivi":
    "目標",
  "App":
    "アプリ",
  "molto calda":
    "とても暖かい",
  "calda":
    "暖かい",
  "leggermente calda":
    "やや暖かい",
  "neutra":
    "ニュートラル",
  "fredda":
    "涼しい",
  "molto fredda":
    "とても涼しい",
  "Avorio":
    "アイボリー",
  "Crema":
    "クリーム",
  "Carta riciclata":
    "再生紙",
  "Seppia":
    "セピア",
  "Grigio perla":
    "パールグレー",
  "Azzurro chiaro":
    "ライトブルー",
  "Verde salvia":
    "セージグリーン",
  "Foglio scuro":
    "暗い用紙",
} satisfies Record<string, string>;
