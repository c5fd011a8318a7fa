// The 80 places of the demo quiz, one per question id, with the facts their sticky notes
// show. Plain data so that it can be checked by eye: ids 1-40 are prefectures (stage 1 the
// better known, stage 2 the rest), ids 41-80 countries (stage 3 the easier, stage 4 the
// harder). Seven prefectures are left out: Tochigi, Yamanashi, Gifu, Nara, Tottori,
// Tokushima and Saga, whose inland or compact shapes are the hardest to tell apart.
//
// `shape` is the key of the outline: the ISO 3166-2 code of a prefecture in
// prefectures.json, or the ISO 3166-1 numeric code of a country in world-atlas.
// `frame`, where given, is the [west, south, east, north] box the photograph shows, for
// places whose outlying islands the automatic choice would crop or include badly.

const prefecture = (id, shape, name, region, capital, neighbours, extra = {}) => ({
  id, kind: 'prefecture', shape, name, region, capital, neighbours, ...extra,
});
const country = (id, shape, name, region, capital, neighbours, extra = {}) => ({
  id, kind: 'country', shape, name, region, capital, neighbours, ...extra,
});

export const PLACES = [
  // Stage 1: 2 pictures
  prefecture(1, 'JP-01', '北海道', '北海道地方', '札幌市', 'なし（島）', { frame: [139.3, 41.35, 148.95, 45.6] }),
  prefecture(2, 'JP-02', '青森県', '東北地方', '青森市', '岩手県・秋田県'),
  prefecture(3, 'JP-03', '岩手県', '東北地方', '盛岡市', '青森県・秋田県・宮城県'),
  prefecture(4, 'JP-04', '宮城県', '東北地方', '仙台市', '岩手県・秋田県・山形県・福島県'),
  prefecture(5, 'JP-05', '秋田県', '東北地方', '秋田市', '青森県・岩手県・宮城県・山形県'),
  prefecture(6, 'JP-15', '新潟県', '中部地方', '新潟市', '山形県・福島県・群馬県・長野県・富山県'),
  prefecture(7, 'JP-12', '千葉県', '関東地方', '千葉市', '茨城県・埼玉県・東京都'),
  prefecture(8, 'JP-13', '東京都', '関東地方', '東京（新宿区）', '埼玉県・神奈川県・山梨県・千葉県'),
  prefecture(9, 'JP-14', '神奈川県', '関東地方', '横浜市', '東京都・山梨県・静岡県'),
  prefecture(10, 'JP-22', '静岡県', '中部地方', '静岡市', '神奈川県・山梨県・長野県・愛知県'),
  prefecture(11, 'JP-23', '愛知県', '中部地方', '名古屋市', '静岡県・長野県・岐阜県・三重県'),
  prefecture(12, 'JP-17', '石川県', '中部地方', '金沢市', '富山県・岐阜県・福井県'),
  prefecture(13, 'JP-26', '京都府', '近畿地方', '京都市', '福井県・滋賀県・三重県・奈良県・大阪府・兵庫県'),
  prefecture(14, 'JP-27', '大阪府', '近畿地方', '大阪市', '京都府・奈良県・和歌山県・兵庫県'),
  prefecture(15, 'JP-28', '兵庫県', '近畿地方', '神戸市', '京都府・大阪府・岡山県・鳥取県'),
  prefecture(16, 'JP-34', '広島県', '中国地方', '広島市', '岡山県・鳥取県・島根県・山口県'),
  prefecture(17, 'JP-39', '高知県', '四国地方', '高知市', '徳島県・愛媛県'),
  prefecture(18, 'JP-40', '福岡県', '九州地方', '福岡市', '佐賀県・熊本県・大分県'),
  prefecture(19, 'JP-42', '長崎県', '九州地方', '長崎市', '佐賀県', { frame: [128.55, 32.55, 130.4, 33.9] }),
  prefecture(20, 'JP-47', '沖縄県', '九州地方', '那覇市', 'なし（島だけの県）', { frame: [127.6, 26.05, 128.35, 26.9] }),
  // Stage 2: 3 pictures
  prefecture(21, 'JP-06', '山形県', '東北地方', '山形市', '秋田県・宮城県・福島県・新潟県'),
  prefecture(22, 'JP-07', '福島県', '東北地方', '福島市', '宮城県・山形県・新潟県・群馬県・栃木県・茨城県'),
  prefecture(23, 'JP-08', '茨城県', '関東地方', '水戸市', '福島県・栃木県・埼玉県・千葉県'),
  prefecture(24, 'JP-10', '群馬県', '関東地方', '前橋市', '福島県・栃木県・埼玉県・長野県・新潟県'),
  prefecture(25, 'JP-11', '埼玉県', '関東地方', 'さいたま市', '茨城県・栃木県・群馬県・長野県・山梨県・東京都・千葉県'),
  prefecture(26, 'JP-16', '富山県', '中部地方', '富山市', '新潟県・長野県・岐阜県・石川県'),
  prefecture(27, 'JP-18', '福井県', '中部地方', '福井市', '石川県・岐阜県・滋賀県・京都府'),
  prefecture(28, 'JP-20', '長野県', '中部地方', '長野市', '新潟県・群馬県・埼玉県・山梨県・静岡県・愛知県・岐阜県・富山県'),
  prefecture(29, 'JP-24', '三重県', '近畿地方', '津市', '愛知県・岐阜県・滋賀県・京都府・奈良県・和歌山県'),
  prefecture(30, 'JP-25', '滋賀県', '近畿地方', '大津市', '福井県・岐阜県・三重県・京都府'),
  prefecture(31, 'JP-30', '和歌山県', '近畿地方', '和歌山市', '大阪府・奈良県・三重県'),
  prefecture(32, 'JP-32', '島根県', '中国地方', '松江市', '鳥取県・広島県・山口県'),
  prefecture(33, 'JP-33', '岡山県', '中国地方', '岡山市', '兵庫県・鳥取県・広島県'),
  prefecture(34, 'JP-35', '山口県', '中国地方', '山口市', '島根県・広島県'),
  prefecture(35, 'JP-37', '香川県', '四国地方', '高松市', '徳島県・愛媛県'),
  prefecture(36, 'JP-38', '愛媛県', '四国地方', '松山市', '香川県・徳島県・高知県'),
  prefecture(37, 'JP-43', '熊本県', '九州地方', '熊本市', '福岡県・大分県・宮崎県・鹿児島県'),
  prefecture(38, 'JP-44', '大分県', '九州地方', '大分市', '福岡県・熊本県・宮崎県'),
  prefecture(39, 'JP-45', '宮崎県', '九州地方', '宮崎市', '大分県・熊本県・鹿児島県'),
  prefecture(40, 'JP-46', '鹿児島県', '九州地方', '鹿児島市', '熊本県・宮崎県', { frame: [129.6, 30.95, 131.3, 32.2] }),
  // Stage 3: 4 pictures
  country(41, '840', 'アメリカ合衆国', '北アメリカ', 'ワシントンD.C.', 'カナダ・メキシコ', { frame: [-125, 24, -66.5, 49.5] }),
  country(42, '124', 'カナダ', '北アメリカ', 'オタワ', 'アメリカ合衆国'),
  country(43, '484', 'メキシコ', '北アメリカ', 'メキシコシティ', 'アメリカ合衆国・グアテマラ・ベリーズ'),
  country(44, '076', 'ブラジル', '南アメリカ', 'ブラジリア', 'アルゼンチン・ペルー・コロンビアなど10か国'),
  country(45, '032', 'アルゼンチン', '南アメリカ', 'ブエノスアイレス', 'チリ・ボリビア・パラグアイ・ブラジル・ウルグアイ'),
  country(46, '152', 'チリ', '南アメリカ', 'サンティアゴ', 'ペルー・ボリビア・アルゼンチン', { frame: [-76, -56, -66, -17.5] }),
  country(47, '826', 'イギリス', 'ヨーロッパ', 'ロンドン', 'アイルランド', { frame: [-8.7, 49.8, 2, 59.5] }),
  country(48, '250', 'フランス', 'ヨーロッパ', 'パリ', 'ベルギー・ドイツ・スイス・イタリア・スペインなど', { frame: [-5, 41.3, 9.6, 51.1] }),
  country(49, '380', 'イタリア', 'ヨーロッパ', 'ローマ', 'フランス・スイス・オーストリア・スロベニアなど'),
  country(50, '724', 'スペイン', 'ヨーロッパ', 'マドリード', 'ポルトガル・フランス・アンドラ・モロッコなど', { frame: [-9.5, 35.8, 4.4, 43.9] }),
  country(51, '578', 'ノルウェー', 'ヨーロッパ', 'オスロ', 'スウェーデン・フィンランド・ロシア', { frame: [4.5, 57.9, 31.2, 71.2] }),
  country(52, '643', 'ロシア', 'ヨーロッパ・アジア', 'モスクワ', '中国・モンゴル・カザフスタン・フィンランドなど14か国', { projection: 'conic' }),
  country(53, '156', '中国', 'アジア', 'ペキン（北京）', 'ロシア・モンゴル・インド・ベトナムなど14か国'),
  country(54, '356', 'インド', 'アジア', 'ニューデリー', 'パキスタン・中国・ネパール・バングラデシュなど'),
  country(55, '036', 'オーストラリア', 'オセアニア', 'キャンベラ', 'なし（大陸全体が一つの国）'),
  country(56, '554', 'ニュージーランド', 'オセアニア', 'ウェリントン', 'なし（島国）', { frame: [166, -47.5, 178.8, -34.3] }),
  country(57, '818', 'エジプト', 'アフリカ', 'カイロ', 'リビア・スーダン・イスラエルなど'),
  country(58, '710', '南アフリカ', 'アフリカ', 'プレトリア', 'ナミビア・ボツワナ・ジンバブエ・モザンビークなど', { frame: [16.3, -35, 33, -22] }),
  country(59, '450', 'マダガスカル', 'アフリカ', 'アンタナナリボ', 'なし（島国）'),
  country(60, '410', '大韓民国', 'アジア', 'ソウル', '北朝鮮'),
  // Stage 4: 6 pictures
  country(61, '276', 'ドイツ', 'ヨーロッパ', 'ベルリン', 'フランス・ポーランド・オーストリア・スイスなど9か国'),
  country(62, '752', 'スウェーデン', 'ヨーロッパ', 'ストックホルム', 'ノルウェー・フィンランド'),
  country(63, '246', 'フィンランド', 'ヨーロッパ', 'ヘルシンキ', 'スウェーデン・ノルウェー・ロシア'),
  country(64, '300', 'ギリシャ', 'ヨーロッパ', 'アテネ', 'アルバニア・北マケドニア・ブルガリア・トルコ'),
  country(65, '792', 'トルコ', 'アジア・ヨーロッパ', 'アンカラ', 'ギリシャ・ブルガリア・ジョージア・イランなど8か国'),
  country(66, '804', 'ウクライナ', 'ヨーロッパ', 'キーウ', 'ロシア・ベラルーシ・ポーランド・ルーマニアなど'),
  country(67, '364', 'イラン', 'アジア', 'テヘラン', 'イラク・トルコ・アフガニスタン・パキスタンなど'),
  country(68, '682', 'サウジアラビア', 'アジア', 'リヤド', 'イラク・ヨルダン・イエメン・オマーンなど'),
  country(69, '764', 'タイ', 'アジア', 'バンコク', 'ミャンマー・ラオス・カンボジア・マレーシア'),
  country(70, '704', 'ベトナム', 'アジア', 'ハノイ', '中国・ラオス・カンボジア'),
  country(71, '608', 'フィリピン', 'アジア', 'マニラ', 'なし（島国）'),
  country(72, '360', 'インドネシア', 'アジア', 'ジャカルタ', 'マレーシア・東ティモール・パプアニューギニア', { frame: [95, -11, 141.2, 6] }),
  country(73, '496', 'モンゴル', 'アジア', 'ウランバートル', 'ロシア・中国'),
  country(74, '398', 'カザフスタン', 'アジア', 'アスタナ', 'ロシア・中国・キルギス・ウズベキスタン・トルクメニスタン'),
  country(75, '566', 'ナイジェリア', 'アフリカ', 'アブジャ', 'ベナン・ニジェール・チャド・カメルーン'),
  country(76, '404', 'ケニア', 'アフリカ', 'ナイロビ', 'エチオピア・ソマリア・タンザニア・ウガンダ・南スーダン'),
  country(77, '604', 'ペルー', '南アメリカ', 'リマ', 'エクアドル・コロンビア・ブラジル・ボリビア・チリ'),
  country(78, '170', 'コロンビア', '南アメリカ', 'ボゴタ', 'パナマ・ベネズエラ・ブラジル・ペルー・エクアドル', { frame: [-79.5, -4.5, -66.5, 12.6] }),
  country(79, '192', 'キューバ', '北アメリカ（カリブ海）', 'ハバナ', 'なし（島国）'),
  country(80, '352', 'アイスランド', 'ヨーロッパ', 'レイキャビク', 'なし（島国）'),
];

// The word for the capital in the sticky note: a prefecture's seat is named after its kind.
export function capitalLabel(place) {
  if (place.kind === 'country') return '首都';
  if (place.name.endsWith('都')) return '都庁所在地';
  if (place.name.endsWith('道')) return '道庁所在地';
  if (place.name.endsWith('府')) return '府庁所在地';
  return '県庁所在地';
}

export function regionLabel(place) {
  return place.kind === 'country' ? '地域' : '地方';
}

// Stage k (1-4) asks ids 20(k-1)+1 .. 20k with this many pictures per question.
export const STAGES = [
  { stage: 1, choices: 2, file: 'VornData2.csv', firstId: 1 },
  { stage: 2, choices: 3, file: 'VornData3.csv', firstId: 21 },
  { stage: 3, choices: 4, file: 'VornData4.csv', firstId: 41 },
  { stage: 4, choices: 6, file: 'VornData6.csv', firstId: 61 },
];

export function placeById(id) {
  return PLACES[id - 1];
}
