/* One CRC-8 step (polynomial x^8 + x^2 + x + 1, MSB first), linked into the
   simulation as a C object. */
#include <stdint.h>

uint8_t crc8_update(uint8_t crc, uint8_t data) {
  crc ^= data;
  for (int bit = 0; bit < 8; ++bit)
    crc = (crc & 0x80) ? (uint8_t)((crc << 1) ^ 0x07) : (uint8_t)(crc << 1);
  return crc;
}
